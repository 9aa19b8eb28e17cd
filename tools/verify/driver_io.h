// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The files the verification drivers read and write (verify_cores.cpp tells
// their form): a case a line, its tab-separated fields in hexadecimal UTF-8;
// a result a line, "ID KEY VALUE".
#pragma once

#include "double_bits.h"

#include <QByteArray>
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

// Calls each(program, id, fields) for every case of the file.
inline void
readCases(std::ifstream &in,
          const std::function<void(const QString &, const QString &, const QStringList &)> &each)
{
    std::string line;
    while (std::getline(in, line)) {
        QStringList fields;
        for (const QByteArray &field : QByteArray::fromStdString(line).split('\t'))
            fields << QString::fromUtf8(QByteArray::fromHex(field));
        if (fields.size() < 2)
            continue;
        const QString program = fields.takeFirst();
        const QString id = fields.takeFirst();
        each(program, id, fields);
    }
}
