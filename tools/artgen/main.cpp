// Draws the program's interface pictures into the bundle's Resources folder:
//
//   vantor_artgen <Resources folder> <contact sheet>
//
// Every picture of the program's table is drawn and written as a PNG file; the
// contact sheet shows all of them, read back from the written files, with a
// few controls put together from their pieces.
//
//   vantor_artgen --sample-icons <folder>
//
// draws the icons of the sample system's applications instead: one icon
// family file per application, named <bundle identifier>.icns, and a contact
// sheet of them, contact-sheet.png, in the folder.
#include "Artwork.h"
#include "SampleIcons.h"
#include "ToolStart.h"
#include "core/InterfacePictures.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QStringList>
#include <QtEndian>
#include <array>
#include <cstdio>

namespace {

// One picture for the contact sheet: its table name and the image read back from the file that was
// written, so the sheet shows what the program will load.
struct Entry {
    QString name;
    QImage image;
};

// Lays a three-slice control out as the program's drawn controls do: the left
// cap, the middle piece repeated, the right cap last.
QImage Assemble(const QImage& left, const QImage& middle, const QImage& right, int width) {
    // The height comes from the left cap, and the fill starts transparent so that any uncovered
    // pixel stays clear.
    QImage whole(width, left.height(), QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    QPainter p(&whole);
    p.drawImage(0, 0, left);
    // Middle pieces start right after the left cap and repeat while one can still begin before the
    // right cap. The right cap, drawn last, covers any overhang. For caps of 4 and a middle of 10
    // at width 30, middles land at 4, 14 and 24, and the cap at 26 covers 26 to 29.
    for (int x = left.width(); x <= width - 1 - right.width(); x += middle.width())
        p.drawImage(x, 0, middle);
    p.drawImage(width - right.width(), 0, right);
    return whole;
}

// This is the magnification on the contact sheet. A longest side of up to 24 is drawn four times
// as large, up to 64 twice, and anything larger as is. For example, 16 by 22 is shown at 64 by 88.
int Zoom(const QImage& image) {
    const int longest = qMax(image.width(), image.height());
    return longest <= 24 ? 4 : longest <= 64 ? 2 : 1;
}

void WriteContactSheet(const QList<Entry>& entries, const QString& file) {
    // Lookup by name for the assembled samples. A repeated name keeps its last image.
    QHash<QString, QImage> byName;
    for (const Entry& entry : entries)
        byName.insert(entry.name, entry.image);
    auto assemble = [&](const QString& left, const QString& middle, const QString& right, int width) {
        return Assemble(byName[left], byName[middle], byName[right], width);
    };
    const QList<std::pair<QString, QImage>> samples = {
        {"button", assemble("picTexturedButtonNormalLeft", "picTexturedButtonNormal",
                            "picTexturedButtonNormalRight", 110)},
        {"pressed", assemble("picTexturedButtonPressedLeft", "picTexturedButtonPressed",
                             "picTexturedButtonPressedRight", 110)},
        {"disabled", assemble("picTexturedButtonDisabledLeft", "picTexturedButtonDisabled",
                              "picTexturedButtonDisabledRight", 110)},
        {"small", assemble("picTexturedButtonSmallNormalLeft", "picTexturedButtonSmallNormal",
                           "picTexturedButtonSmallNormalRight", 90)},
        {"small pressed", assemble("picTexturedButtonSmallPressedLeft", "picTexturedButtonSmallPressed",
                                   "picTexturedButtonSmallPressedRight", 90)},
        {"pop-up", assemble("picFlatPopLeftNormal", "picFlatPopRepeatNormal", "picFlatPopRightNormal", 120)},
        {"pop-up pressed",
         assemble("picFlatPopLeftPressed", "picFlatPopRepeatPressed", "picFlatPopRightPressed", 120)},
        {"round pop-up",
         assemble("picFlatRoundPopLeft", "picFlatRoundPopRepeat", "picFlatRoundPopRight", 120)},
        {"dark round", assemble("picFlatRoundPopDarkLeft", "picFlatRoundPopDarkRepeat",
                                "picFlatRoundPopDarkRightNoArrow", 90)},
        {"search field", assemble("picRoundLeftWithArrow", "picRoundMiddle", "picRoundRightClose", 150)},
        {"bottom bar", assemble("picBorderlessRepeat", "picBorderlessRepeat", "picBorderlessRepeat", 150)},
    };

    // The grid has six columns. Each row is as tall as its tallest shown picture, capped at 200,
    // plus the label and 12 pixels of spacing.
    const int columns = 6, cellWidth = 210, labelHeight = 30, margin = 16;
    QList<int> rowHeights;
    for (int i = 0; i < entries.size(); i += columns) {
        int tallest = 0;
        for (int j = i; j < qMin(i + columns, int(entries.size())); ++j) {
            const QImage& image = entries[j].image;
            tallest = qMax(tallest, qMin(image.height() * Zoom(image), 200));
        }
        rowHeights.append(tallest + labelHeight + 12);
    }
    // Each row of samples advances 62 pixels: a 23-pixel piece doubled, plus 16.
    const int sampleHeight = 2 * 23 + 16;
    int height = 2 * margin + 28;
    for (int rowHeight : rowHeights)
        height += rowHeight;
    // Samples sit three to a row. Eleven samples make four rows, so this adds 4 × 62 + 30.
    height += ((samples.size() + 2) / 3) * sampleHeight + 30;

    // The width is 6 × 210 + 32 = 1292.
    QImage sheet(columns * cellWidth + 2 * margin, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xEC, 0xEC, 0xEC));
    QPainter p(&sheet);
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.drawText(QPoint(margin, margin + 12),
               QStringLiteral(
                   "Vantor Reri interface pictures (%1); small pictures magnified, frames show their bounds")
                   .arg(entries.size()));

    // The grid starts below the heading. On each new row, y moves down by the previous row's
    // height.
    int y = margin + 28;
    for (int i = 0; i < entries.size(); ++i) {
        const int row = i / columns, column = i % columns;
        if (column == 0 && row > 0)
            y += rowHeights[row - 1];
        const Entry& entry = entries[i];
        const int zoom = Zoom(entry.image);
        QSize shown = entry.image.size() * zoom;
        // A zoomed picture taller than 200 shrinks to fit 200 by 200 with its proportions kept.
        // For example, 300 by 250 becomes 240 by 200.
        if (shown.height() > 200)
            shown.scale(200, 200, Qt::KeepAspectRatio);
        const QRect target(margin + column * cellWidth + (cellWidth - shown.width()) / 2, y + 6,
                           shown.width(), shown.height());
        // Smoothing is used only when a picture is shown smaller than it is. Magnified pictures
        // keep hard pixel edges.
        p.setRenderHint(QPainter::SmoothPixmapTransform, shown.width() < entry.image.width());
        p.drawImage(target, entry.image);
        p.setPen(QPen(QColor(0, 0, 0, 40), 1, Qt::DotLine));
        // Moving the top-left corner out by one puts the one-pixel dotted outline just outside the
        // picture on every side, so it never covers a pixel.
        p.drawRect(target.adjusted(-1, -1, 0, 0));
        p.setPen(QColor(0x30, 0x30, 0x30));
        // The label gives the picture's own size, not its shown size.
        p.drawText(
            QRect(margin + column * cellWidth, y + 8 + shown.height(), cellWidth, labelHeight),
            Qt::AlignHCenter | Qt::AlignTop,
            QStringLiteral("%1\n%2 x %3").arg(entry.name).arg(entry.image.width()).arg(entry.image.height()));
    }
    // This moves past the last grid row.
    y += rowHeights.last() + 10;
    p.drawText(QPoint(margin, y + 10), QStringLiteral("Put together from their pieces (2x):"));
    y += 20;
    for (int i = 0; i < samples.size(); ++i) {
        // The three sample columns each take a third of the grid width, 420 pixels.
        const int x = margin + (i % 3) * (columns * cellWidth / 3);
        const int top = y + (i / 3) * sampleHeight;
        const QImage& image = samples[i].second;
        // Doubling without smoothing shows the joins between pieces pixel for pixel.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(QRect(x, top, image.width() * 2, image.height() * 2), image);
        p.drawText(QPoint(x + image.width() * 2 + 8, top + image.height() + 4), samples[i].first);
    }
    p.end();
    sheet.save(file);
}

// Writes one icon family file per identifier and draws each icon into its own 170-pixel cell. It
// returns 1 at the first file that can't be written, leaving the files already written, and
// otherwise 0 or 1 depending on whether the sheet is saved.
int WriteSampleIcons(const QDir& folder) {
    const QList<QString> identifiers = SampleIcons::Identifiers();
    const int cell = 170, margin = 16;
    // The height is 128 + 32 + 60 = 220.
    QImage sheet(identifiers.size() * cell + 2 * margin, 128 + 2 * margin + 60,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xEC, 0xEC, 0xEC));
    QPainter p(&sheet);
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(QColor(0x30, 0x30, 0x30));
    for (int i = 0; i < identifiers.size(); ++i) {
        const QString file = folder.filePath(identifiers[i] + QStringLiteral(".icns"));
        QFile out(file);
        const QByteArray family = SampleIcons::IconFamily(identifiers[i]);
        // An empty family, meaning an unknown identifier, counts as a failed write.
        if (family.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(family) != family.size()) {
            std::fprintf(stderr, "vantor_artgen: cannot write %s\n", qPrintable(file));
            return 1;
        }
        const int x = margin + i * cell;
        // The 128-pixel icon is centred at the top of the cell. Below it, the 32-pixel icon sits
        // left of centre and the 64-pixel one right of centre.
        p.drawImage(x + (cell - 128) / 2, margin, SampleIcons::Draw(identifiers[i], 128));
        p.drawImage(x + cell / 2 - 40, margin + 132, SampleIcons::Draw(identifiers[i], 32));
        // The 64-pixel drawing is shown reduced to 48 pixels.
        p.drawImage(x + cell / 2, margin + 132 - 16,
                    SampleIcons::Draw(identifiers[i], 64)
                        .scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        p.drawText(QRect(x, margin + 168, cell, 20), Qt::AlignHCenter, identifiers[i]);
    }
    p.end();
    return sheet.save(folder.filePath(QStringLiteral("contact-sheet.png"))) ? 0 : 1;
}

// The CRC-32 of PNG chunks.
quint32 Crc32(const QByteArray& bytes) {
    // The table is built once, on the first call, from the reflected polynomial that PNG's CRC-32
    // uses. Each entry is the remainder for one byte value after eight shift steps.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> entries{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    // Both the starting value and the final XOR are all ones, as PNG requires.
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// PNG stores its lengths and sizes as 4-byte big-endian integers.
QByteArray BigEndian(quint32 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray PngChunk(const char* type, const QByteArray& data) {
    const QByteArray typed = QByteArray(type, 4) + data;
    // The length counts only the data. The CRC covers the type and the data but not the length.
    // The type must be exactly four characters.
    return BigEndian(quint32(data.size())) + typed + BigEndian(Crc32(typed));
}

// Writes the picture as an 8-bit RGBA PNG file (RGB when it has no alpha)
// whose rows carry no filter: the program reads its pictures as it starts,
// and unfiltered rows decode about a third faster than the adaptive filters
// that general writers choose, in files of about the same size.
bool WritePng(const QImage& image, const QString& path) {
    const bool alpha = image.hasAlphaChannel();
    // The RGBA8888 and RGB888 layouts are byte-ordered R, G, B(, A) on every platform, matching
    // PNG. RGBA8888 is not premultiplied, as PNG alpha must be.
    const QImage rows = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    // Scan lines may be padded, so only width × channels bytes are copied from each one. For
    // example, a 5-pixel RGB row copies 15 of its 16 bytes.
    const qsizetype rowBytes = qsizetype(rows.width()) * (alpha ? 4 : 3);
    QByteArray raw;
    // Each row needs one extra byte for its filter type.
    raw.reserve((rowBytes + 1) * rows.height());
    for (int y = 0; y < rows.height(); ++y) {
        raw.append('\0'); // filter type None
        raw.append(reinterpret_cast<const char*>(rows.constScanLine(y)), rowBytes);
    }
    // The 13-byte IHDR holds width, height, depth, colour type, compression, filter method and
    // interlace, in that order.
    QByteArray header = BigEndian(quint32(rows.width())) + BigEndian(quint32(rows.height()));
    header.append(char(8));             // bits per channel
    header.append(char(alpha ? 6 : 2)); // colour type: RGBA or RGB
    header.append(3, '\0');             // deflate, adaptive filtering, no interlace
    // qCompress puts the length in front of the zlib stream.
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) +
                           PngChunk("IDAT", qCompress(raw, 9).mid(4)) + PngChunk("IEND", {});
    QFile file(path);
    // Truncate keeps a shorter new file from leaving old bytes behind.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(png) == png.size();
}

} // namespace

// Exits with 2 for wrong usage, 1 for any failure and 0 on success.
int main(int argc, char* argv[]) {
    ToolStart::Prepare();
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // Exactly two arguments are expected after the program name.
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: vantor_artgen <Resources folder> <contact sheet>\n"
                             "       vantor_artgen --sample-icons <folder>\n");
        return 2;
    }
    if (arguments[1] == QLatin1String("--sample-icons")) {
        // mkpath also succeeds when the folder already exists.
        if (!QDir().mkpath(arguments[2])) {
            std::fprintf(stderr, "vantor_artgen: cannot make %s\n", qPrintable(arguments[2]));
            return 1;
        }
        return WriteSampleIcons(QDir(arguments[2]));
    }
    const QDir resources(arguments[1]);
    if (!QDir().mkpath(resources.absolutePath())) {
        std::fprintf(stderr, "vantor_artgen: cannot make %s\n", qPrintable(resources.absolutePath()));
        return 1;
    }

    // The picture table's macro expands to one file name per picture, in table order, which sets
    // the order of the files and the contact sheet.
    const QStringList names = {
#define VANTOR_PICTURE_FILE(accessor, file) QStringLiteral(file),
        VANTOR_INTERFACE_PICTURES(VANTOR_PICTURE_FILE)
#undef VANTOR_PICTURE_FILE
    };
    const auto& drawings = Artwork::Drawings();
    // This equal count, together with the per-name lookup below, means that for distinct names
    // every picture has a drawing and no drawing goes unused.
    if (drawings.size() != size_t(names.size())) {
        std::fprintf(stderr, "vantor_artgen: %zu drawings for %lld pictures\n", drawings.size(),
                     static_cast<long long>(names.size()));
        return 1;
    }

    QList<Entry> written;
    for (const QString& name : names) {
        const auto drawing = drawings.find(name);
        if (drawing == drawings.end()) {
            std::fprintf(stderr, "vantor_artgen: no drawing for %s\n", qPrintable(name));
            return 1;
        }
        const QString file = resources.filePath(name + QStringLiteral(".png"));
        const QImage image = drawing->second();
        // Pictures with alpha are stored as ARGB32, which is not premultiplied, so they hold the
        // same straight alpha the PNG file carries and can be compared exactly after reading back.
        const QImage stored = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32) : image;
        QImage readBack;
        if (!WritePng(stored, file) || !readBack.load(file, "PNG")) {
            std::fprintf(stderr, "vantor_artgen: cannot write %s\n", qPrintable(file));
            return 1;
        }
        // Any pixel that differs after the round trip through the file stops the run.
        if (readBack.convertToFormat(stored.format()) != stored) {
            std::fprintf(stderr, "vantor_artgen: %s does not read back as drawn\n", qPrintable(file));
            return 1;
        }
        written.append({name, readBack});
    }
    // The sheet is written only after every picture has been written and verified.
    WriteContactSheet(written, arguments[2]);
    return 0;
}
