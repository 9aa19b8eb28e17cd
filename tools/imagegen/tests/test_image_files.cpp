// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// Runs the generator into a scratch folder and reads every file it writes
// with Qt's own image readers, the way the programs load them: each file must
// be taken for its format by its content and give each of its images at its
// pixel size and in the colours the programs need. A file Qt cannot read
// points at the encoders; a drawing that only looks different passes here and
// shows in images_up_to_date alone.

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QProcess>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QStringList kIconStems{"found", "kelvane"};
const QList<int> kPngSizes{16, 32, 48, 64, 128, 256};

QString pngName(const QString &stem, int size)
{
    return QStringLiteral("%1-%2.png").arg(stem).arg(size);
}

} // namespace

class ImageFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writesTheseFilesOnly();
    void fileReads_data();
    void fileReads();
    void flowerKeepsItsPalette();
    void pngHasAlpha_data();
    void pngHasAlpha();
    void icoImageShowsThePngPixels_data();
    void icoImageShowsThePngPixels();

private:
    QString path(const QString &file) const { return QDir(drawn_.path()).filePath(file); }
    // The first image of the file, or a null image.
    QImage read(const QString &file) const { return QImageReader(path(file)).read(); }

    QTemporaryDir drawn_;
};

void ImageFilesTest::initTestCase()
{
    QVERIFY2(drawn_.isValid(), qPrintable(drawn_.errorString()));
    QCOMPARE(QProcess::execute(QStringLiteral(IMAGEGEN_PATH), {drawn_.path()}), 0);
}

// The generator writes the files the rows below read, and no others.
void ImageFilesTest::writesTheseFilesOnly()
{
    QStringList expected{"flower.bmp", "found.ico", "kelvane.ico"};
    for (const QString &stem : kIconStems) {
        for (const int size : kPngSizes) {
            expected.append(pngName(stem, size));
        }
    }
    expected.sort();
    QCOMPARE(QDir(drawn_.path()).entryList(QDir::Files, QDir::Name), expected);
}

void ImageFilesTest::fileReads_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QList<QSize>>("sizes");

    QTest::newRow("flower.bmp: a BMP of one 531x325 image")
        << "flower.bmp" << QByteArray("bmp") << QList<QSize>{{531, 325}};
    QTest::newRow("found.ico: an ICO of one 32x32 image")
        << "found.ico" << QByteArray("ico") << QList<QSize>{{32, 32}};
    QTest::newRow("kelvane.ico: an ICO of a 32x32 and a 16x16 image")
        << "kelvane.ico" << QByteArray("ico") << QList<QSize>{{32, 32}, {16, 16}};
    for (const QString &stem : kIconStems) {
        for (const int size : kPngSizes) {
            const QString file = pngName(stem, size);
            QTest::addRow("%s: a PNG of one %dx%d image", qPrintable(file), size, size)
                << file << QByteArray("png") << QList<QSize>{{size, size}};
        }
    }
}

// Qt tells the format from the bytes, counts the images and reads each one.
void ImageFilesTest::fileReads()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, format);
    QFETCH(QList<QSize>, sizes);

    QImageReader reader(path(file));
    reader.setDecideFormatFromContent(true);
    // The format first: the ICO reader leaves the file past its directory
    // once it has counted the images.
    QCOMPARE(reader.format(), format);
    QCOMPARE(reader.imageCount(), sizes.size());
    for (int i = 0; i < sizes.size(); ++i) {
        if (i > 0) {
            QVERIFY(reader.jumpToImage(i));
        }
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(),
                 qPrintable(QStringLiteral("image %1: %2").arg(i + 1).arg(reader.errorString())));
        QCOMPARE(image.size(), sizes[i]);
    }
}

// found shows the picture as it is stored: 8-bit indexed, 256 colours.
void ImageFilesTest::flowerKeepsItsPalette()
{
    const QImage image = read("flower.bmp");
    QVERIFY(!image.isNull());
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    QCOMPARE(image.colorCount(), 256);
}

void ImageFilesTest::pngHasAlpha_data()
{
    QTest::addColumn<QString>("file");

    for (const QString &stem : kIconStems) {
        for (const int size : kPngSizes) {
            const QString file = pngName(stem, size);
            QTest::addRow("%s: an alpha channel", qPrintable(file)) << file;
        }
    }
}

// The menu icons stand on any background: their clear pixels must stay clear.
void ImageFilesTest::pngHasAlpha()
{
    QFETCH(QString, file);

    const QImage image = read(file);
    QVERIFY(!image.isNull());
    QVERIFY(image.hasAlphaChannel());
}

void ImageFilesTest::icoImageShowsThePngPixels_data()
{
    QTest::addColumn<QString>("ico");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("png");

    QTest::newRow("found.ico: its 32x32 image has the pixels of found-32.png")
        << "found.ico" << 0 << "found-32.png";
    QTest::newRow("kelvane.ico: its 32x32 image has the pixels of kelvane-32.png")
        << "kelvane.ico" << 0 << "kelvane-32.png";
    QTest::newRow("kelvane.ico: its 16x16 image has the pixels of kelvane-16.png")
        << "kelvane.ico" << 1 << "kelvane-16.png";
}

// The 16 and 32 pixel PNGs are the ICO's images in true colour, drawn once:
// the ICO's palette, pixel rows and transparency mask must give back the same
// pixels as the PNG, whatever the drawing.
void ImageFilesTest::icoImageShowsThePngPixels()
{
    QFETCH(QString, ico);
    QFETCH(int, index);
    QFETCH(QString, png);

    QImageReader reader(path(ico));
    if (index > 0) {
        QVERIFY(reader.jumpToImage(index));
    }
    const QImage fromIco = reader.read();
    QVERIFY2(!fromIco.isNull(), qPrintable(reader.errorString()));
    const QImage fromPng = read(png);
    QVERIFY(!fromPng.isNull());
    QCOMPARE(fromIco.convertToFormat(QImage::Format_ARGB32),
             fromPng.convertToFormat(QImage::Format_ARGB32));
}

QTEST_GUILESS_MAIN(ImageFilesTest)
#include "test_image_files.moc"
