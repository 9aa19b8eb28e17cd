// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The files the verification drivers read and write (verify_cores.cpp tells
// their form): a case a line, its tab-separated fields in hexadecimal UTF-8;
// a result a line, "ID KEY VALUE"; and the main both drivers share.
#pragma once

#include "double_bits.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

class Results
{
public:
    explicit Results(std::ofstream &out)
        : out_(out)
    {
    }

    void number(const QString &id, const char *key, double value)
    {
        char bits[17];
        std::snprintf(bits, sizeof bits, "%016llx", static_cast<unsigned long long>(bitsOf(value)));
        line(id, key, QByteArray("d") + bits);
    }
    void text(const QString &id, const char *key, const QString &value)
    {
        line(id, key, "s" + value.toUtf8().toHex());
    }
    void flag(const QString &id, const char *key, bool value)
    {
        line(id, key, value ? "b1" : "b0");
    }

private:
    void line(const QString &id, const char *key, const QByteArray &value)
    {
        out_ << id.toStdString() << '\t' << key << '\t' << value.toStdString() << '\n';
    }

    std::ofstream &out_;
};

// One case of the file: its kind ("found", "kelvane_window", …), its id and
// its fields.
struct Case {
    QString program;
    QString id;
    QStringList fields;
};

// A driver's main: the cases of argv[1] through `each`, which gives false for
// a case it does not take, their results into argv[2] after what `begin`
// writes; texts read and figures shown as under a Chinese desktop. Its exit
// status.
inline int driveCases(int argc, char *argv[], const std::function<void(Results &)> &begin,
                      const std::function<bool(const Case &, Results &)> &each)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CASES RESULTS\n", argv[0]);
        return 2;
    }
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    std::ifstream in(argv[1], std::ios::binary);
    std::ofstream out(argv[2], std::ios::binary);
    if (!in || !out) {
        std::fprintf(stderr, "%s: cannot open %s or %s\n", argv[0], argv[1], argv[2]);
        return 2;
    }
    Results results(out);
    begin(results);
    std::string line;
    while (std::getline(in, line)) {
        QStringList fields;
        for (const QByteArray &field : QByteArray::fromStdString(line).split('\t'))
            fields << QString::fromUtf8(QByteArray::fromHex(field));
        if (fields.size() < 2)
            continue;
        Case one{fields.takeFirst(), fields.takeFirst(), fields};
        if (!each(one, results))
            results.text(one.id, "error", QStringLiteral("a case the driver does not take"));
    }
    return out ? 0 : 1;
}
