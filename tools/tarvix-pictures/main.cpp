// tarvix-pictures: draws the program's pictures (page headers, welcome
// pictures, the recitation icon, the start-up picture, the Bismillah and the
// logo of the main window, tree and status icons and the panel wallpapers)
// into a folder; run it again after a change of design: scripts/make-pictures.
// With --icons it draws the desktop icons, which the build makes for the
// installation.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <vector>

namespace {

// Name goes into the file names HDR_<Name>.jpg and WALL_<Name>.png that main writes.
struct TScheme {
    const char* Name;
    QColor Colour;
};

// Each scheme yields one header and one wallpaper.
const TScheme Schemes[] = {
    {"GREEN", QColor(0x00, 0x64, 0x00)},  {"GOLD", QColor(0x79, 0x79, 0x00)},
    {"AQUA", QColor(0x2B, 0x77, 0x7D)},   {"BLUE", QColor(0x4E, 0x74, 0x9A)},
    {"PURPLE", QColor(0x7E, 0x30, 0x81)}, {"SILVER", QColor(0x80, 0x80, 0x80)},
};

// An eight-pointed star: two squares turned against each other.
QPainterPath Star(QPointF Centre, qreal Radius) {
    // Sixteen points alternate between the full radius and 0.72 of it, with a step of pi/8. The
    // start at -pi/2 puts the first point straight up: a radius of 100 at (128,128) starts at
    // (128,28).
    QPainterPath Path;
    for (int k = 0; k < 16; ++k) {
        const qreal R = (k % 2 == 0) ? Radius : Radius * 0.72;
        const qreal A = M_PI / 8 * k - M_PI / 2;
        const QPointF P(Centre.x() + R * qCos(A), Centre.y() + R * qSin(A));
        if (k == 0)
            Path.moveTo(P);
        else
            Path.lineTo(P);
    }
    Path.closeSubpath();
    return Path;
}

// Only the outlines are drawn. Centres start one radius in from the left and step 2.2 radii while
// they stay left of the band's right edge. The header band from 330 to 492 with radius 12 gets
// centres 342, 368.4 and on to 474, which makes six stars.
void StarBand(QPainter& P, const QRectF& Band, qreal Radius, QColor Line) {
    P.setPen(QPen(Line, 1));
    P.setBrush(Qt::NoBrush);
    for (qreal x = Band.left() + Radius; x < Band.right(); x += Radius * 2.2)
        P.drawPath(Star(QPointF(x, Band.center().y()), Radius));
}

// Quality goes straight to QImage::save. On failure, the file name is printed and false is
// returned, so callers can go on with the other pictures.
bool Save(const QImage& Image, const QString& File, const char* Format, int Quality = 90) {
    if (!Image.save(File, Format, Quality)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(File));
        return false;
    }
    return true;
}

// A horizontal gradient runs from a light tint on the left to the scheme colour on the right.
// Stars cover the right 162 pixels, and a translucent white line is drawn on the bottom row.
QImage Header(const TScheme& S) {
    QImage Image(492, 39, QImage::Format_RGB32);
    QPainter P(&Image);
    P.setRenderHint(QPainter::Antialiasing);
    QLinearGradient G(0, 0, 492, 0);
    G.setColorAt(0, S.Colour.lighter(175));
    G.setColorAt(0.55, S.Colour.lighter(135));
    G.setColorAt(1, S.Colour);
    P.fillRect(Image.rect(), G);
    StarBand(P, QRectF(330, 0, 162, 39), 12, QColor(255, 255, 255, 90));
    P.setPen(QColor(255, 255, 255, 160));
    P.drawLine(0, 38, 491, 38);
    return Image;
}

// Title centred on a plain background, with a gold rule two pixels above the bottom.
QImage Welcome1() {
    QImage Image(419, 29, QImage::Format_RGB32);
    Image.fill(QColor(0xEB, 0xEB, 0xE0));
    QPainter P(&Image);
    P.setRenderHint(QPainter::Antialiasing);
    P.setRenderHint(QPainter::TextAntialiasing);
    QFont F("DejaVu Serif");
    F.setPixelSize(20);
    F.setBold(true);
    P.setFont(F);
    P.setPen(QColor(0x00, 0x50, 0x00));
    P.drawText(Image.rect(), Qt::AlignCenter, "Welcome to Tarvix");
    P.setPen(QPen(QColor(0x79, 0x79, 0x00), 1));
    P.drawLine(10, 27, 409, 27);
    return Image;
}

// The gradient star is covered by a smaller star in the background colour, which leaves a
// star-shaped ring. Four outline stars, with radii 20 to 80, fill the middle, and the name is
// drawn across the centre.
QImage Welcome2() {
    QImage Image(292, 289, QImage::Format_RGB32);
    Image.fill(QColor(0xEB, 0xEB, 0xE0));
    QPainter P(&Image);
    P.setRenderHint(QPainter::Antialiasing);
    const QPointF C(146, 140);
    QRadialGradient G(C, 130);
    G.setColorAt(0, QColor(0x2E, 0x7D, 0x32));
    G.setColorAt(1, QColor(0x00, 0x40, 0x00));
    P.setPen(Qt::NoPen);
    P.setBrush(G);
    P.drawPath(Star(C, 128));
    P.setBrush(QColor(0xEB, 0xEB, 0xE0));
    P.drawPath(Star(C, 92));
    P.setPen(QPen(QColor(0x79, 0x79, 0x00), 2));
    P.setBrush(Qt::NoBrush);
    for (int r = 20; r <= 80; r += 20)
        P.drawPath(Star(C, r));
    QFont F("DejaVu Serif");
    F.setPixelSize(26);
    F.setBold(true);
    P.setFont(F);
    P.setPen(QColor(0x00, 0x40, 0x00));
    P.drawText(QRectF(0, 122, 292, 36), Qt::AlignCenter, "Tarvix");
    return Image;
}

// Transparent background. A filled speaker outline comes first, then two arcs. Arc angles are in
// sixteenths of a degree, and -60 through +120 spans the right side.
QImage AudioIcon() {
    QImage Image(19, 16, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter P(&Image);
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(0x20, 0x20, 0x20));
    QPainterPath Speaker;
    Speaker.moveTo(2, 6);
    Speaker.lineTo(5, 6);
    Speaker.lineTo(9, 2);
    Speaker.lineTo(9, 14);
    Speaker.lineTo(5, 10);
    Speaker.lineTo(2, 10);
    Speaker.closeSubpath();
    P.drawPath(Speaker);
    P.setPen(QPen(QColor(0x00, 0x64, 0x00), 1.4));
    P.setBrush(Qt::NoBrush);
    P.drawArc(QRectF(7, 4, 6, 8), -60 * 16, 120 * 16);
    P.drawArc(QRectF(7, 1.5, 10, 13), -60 * 16, 120 * 16);
    return Image;
}

// Kind picks a row of Labels. Three boxes of width 80 are drawn at x 15, 110 and 205, with a gold
// connector in the gap after each of the first two.
QImage ScienceDiagram(int Kind) {
    QImage Image(300, 120, QImage::Format_RGB32);
    Image.fill(QColor(0xEB, 0xEB, 0xE0));
    QPainter P(&Image);
    P.setRenderHint(QPainter::Antialiasing);
    QFont F("DejaVu Sans");
    F.setPixelSize(11);
    P.setFont(F);
    const char* Labels[3][3] = {{"Narrator", "Narrator", "Collector"},
                                {"Chain", "Text", "Hadith"},
                                {"Sound", "Good", "Weak"}};
    for (int i = 0; i < 3; ++i) {
        const QRectF Box(15 + i * 95, 40, 80, 36);
        P.setPen(QPen(QColor(0x00, 0x64, 0x00), 1.5));
        P.setBrush(QColor(255, 255, 255));
        P.drawRoundedRect(Box, 6, 6);
        P.setPen(Qt::black);
        P.drawText(Box, Qt::AlignCenter, Labels[Kind][i]);
        if (i < 2) {
            P.setPen(QPen(QColor(0x79, 0x79, 0x00), 2));
            P.drawLine(QPointF(Box.right() + 2, 58), QPointF(Box.right() + 13, 58));
        }
    }
    return Image;
}

// A vertical dark gradient, a gold star band across the top 44 pixels, a translucent star on the
// left, and the title and subtitle on the right.
QImage StartUp() {
    QImage Image(505, 279, QImage::Format_RGB32);
    QPainter P(&Image);
    P.setRenderHint(QPainter::Antialiasing);
    P.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient G(0, 0, 0, 279);
    G.setColorAt(0, QColor(0x00, 0x30, 0x00));
    G.setColorAt(1, Qt::black);
    P.fillRect(Image.rect(), G);
    StarBand(P, QRectF(0, 0, 505, 44), 16, QColor(0x79, 0x79, 0x00, 150));
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(0x00, 0x64, 0x00, 160));
    P.drawPath(Star(QPointF(120, 160), 70));
    QFont Title("DejaVu Serif");
    Title.setPixelSize(40);
    Title.setBold(true);
    P.setFont(Title);
    P.setPen(Qt::white);
    P.drawText(QRectF(220, 80, 270, 60), Qt::AlignLeft | Qt::AlignVCenter, "TARVIX");
    QFont Sub("DejaVu Sans");
    Sub.setPixelSize(12);
    P.setFont(Sub);
    P.setPen(QColor(0xC0, 0xC0, 0xC0));
    P.drawText(QRectF(222, 132, 270, 20), Qt::AlignLeft, "A reader of hadith collections");
    return Image;
}

// A 128-pixel tile with four outline stars centred at 32 and 96 on each axis.
QImage Wallpaper(const TScheme& S) {
    QImage Image(128, 128, QImage::Format_RGB32);
    QPainter P(&Image);
    P.setRenderHint(QPainter::Antialiasing);
    P.fillRect(Image.rect(), S.Colour.darker(300));
    P.setPen(QPen(S.Colour.darker(160), 1));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            P.drawPath(Star(QPointF(32 + 64 * x, 32 + 64 * y), 26));
    return Image;
}

// Tree pictures: 0 the categories root, 1 a document, 2 an open document.
QImage TreeIcon(int Kind) {
    // Any Kind other than 0 or 1 draws the page with the pale yellow fill.
    QImage Image(16, 16, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter P(&Image);
    P.setRenderHint(QPainter::Antialiasing);
    if (Kind == 0) {
        P.setPen(QPen(QColor(0x00, 0x50, 0x00), 1));
        P.setBrush(QColor(0x2E, 0x7D, 0x32));
        P.drawPath(Star(QPointF(8, 8), 7));
    } else {
        P.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        P.setBrush(Kind == 1 ? QColor(255, 255, 255) : QColor(0xFF, 0xF3, 0xB0));
        P.drawRect(QRectF(3.5, 1.5, 9, 13));
        P.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        // Lines at y 5, 8 and 11. The half-pixel offset puts each one-pixel line on pixel centres.
        for (int y = 5; y <= 11; y += 3)
            P.drawLine(QPointF(5.5, y + 0.5), QPointF(10.5, y + 0.5));
    }
    return Image;
}

// The small picture at the top of the main window: the opening words of
// the Bismillah in gold on the black strip.
QImage Bismillah() {
    // Drawn on a transparent background, at 96 by 34 pixels.
    QImage Image(96, 34, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter P(&Image);
    P.setRenderHint(QPainter::Antialiasing);
    P.setRenderHint(QPainter::TextAntialiasing);
    QFont F("Amiri");
    F.setPixelSize(18);
    P.setFont(F);
    P.setPen(QColor(0xD4, 0xC0, 0x6A));
    P.drawText(
        QRectF(0, 0, 96, 34), Qt::AlignCenter,
        QString::fromUtf8(
            "\u0628\u0650\u0633\u0652\u0645\u0650 \u0671\u0644\u0644\u0651\u064e\u0647\u0650"));
    return Image;
}

// The program's logo: a green eight-pointed star with a gold one inside.
QImage Logo() {
    // Transparent 34-pixel square. The outer star has a gold outline and green fill; the inner one
    // is solid gold with no outline.
    QImage Image(34, 34, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter P(&Image);
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(QPen(QColor(0xD4, 0xC0, 0x6A), 1.2));
    P.setBrush(QColor(0x2E, 0x7D, 0x32));
    P.drawPath(Star(QPointF(17, 17), 15.5));
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(0xD4, 0xC0, 0x6A));
    P.drawPath(Star(QPointF(17, 17), 6));
    return Image;
}

// Status pictures by number: 0 idle, 1 working, 2 busy, 8 audio.
QImage StatusIcon(int Number) {
    QImage Image(16, 16, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter P(&Image);
    P.setRenderHint(QPainter::Antialiasing);
    // Any number other than 0, 1 or 2 gets the blue, so 8 is blue.
    QColor Colour = Number == 0   ? QColor(0x00, 0xA0, 0x00)
                    : Number == 1 ? QColor(0xE0, 0xB0, 0x00)
                    : Number == 2 ? QColor(0xD0, 0x30, 0x20)
                                  : QColor(0x30, 0x70, 0xD0);
    P.setPen(QPen(Colour.darker(150), 1));
    P.setBrush(Colour);
    P.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    return Image;
}

// The program's icon on a 256-unit square: a green tile, a gold star and an
// open book. The SVG and every PNG size are drawn from these same paths.
struct TIconShape {
    // Shared by the SVG and PNG writers. An invalid QColor in Fill or Stroke means that part is
    // left out.
    QPainterPath Path;
    QColor Fill;   // invalid: not filled
    QColor Stroke; // invalid: no outline
    qreal Width;
};

// Right is Left mirrored by x -> 256 - x. For example, (62,84) becomes (194,84) and the spine at
// 126 becomes 130, so the two pages leave a gap four units wide. The star is drawn as an outline
// only, eight units wide.
std::vector<TIconShape> IconShapes() {
    QPainterPath Tile;
    Tile.addRoundedRect(QRectF(16, 16, 224, 224), 40, 40);
    QPainterPath Left;
    Left.moveTo(126, 96);
    Left.cubicTo(108, 82, 84, 78, 62, 84);
    Left.lineTo(62, 172);
    Left.cubicTo(84, 166, 108, 170, 126, 184);
    Left.closeSubpath();
    const QPainterPath Right = QTransform(-1, 0, 0, 1, 256, 0).map(Left);
    return {
        {Tile, QColor(0x00, 0x64, 0x00), QColor(), 0},
        {Star(QPointF(128, 128), 100), QColor(), QColor(0xE8, 0xC8, 0x4A), 8},
        {Left, QColor(0xFA, 0xF7, 0xEC), QColor(), 0},
        {Right, QColor(0xFA, 0xF7, 0xEC), QColor(), 0},
    };
}

// Each Qt element becomes SVG text with two decimals. A move after the first closes the previous
// subpath with "Z M". A curve takes its own point and the next two elements, and the loop then
// skips those two. The final "Z" closes the last subpath.
QString SvgPathData(const QPainterPath& Path) {
    QString Data;
    auto Point = [](const QPainterPath::Element& E) {
        return QString::number(E.x, 'f', 2) + ',' + QString::number(E.y, 'f', 2);
    };
    for (int I = 0; I < Path.elementCount(); ++I) {
        const QPainterPath::Element E = Path.elementAt(I);
        if (E.isMoveTo()) {
            Data += (I ? "Z M" : "M") + Point(E);
        } else if (E.isLineTo()) {
            Data += " L" + Point(E);
        } else if (E.isCurveTo() && I + 2 < Path.elementCount()) {
            Data += " C" + Point(E) + ' ' + Point(Path.elementAt(I + 1)) + ' ' +
                    Point(Path.elementAt(I + 2));
            I += 2;
        }
    }
    return Data + 'Z';
}

// The fill is "none" when no fill colour is valid. Stroke attributes are written only for a valid
// stroke, with round joins as in the PNG.
QByteArray IconSvg() {
    QString Svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                  "viewBox=\"0 0 256 256\">\n";
    for (const TIconShape& S : IconShapes()) {
        Svg += "  <path d=\"" + SvgPathData(S.Path) + "\" fill=\"" +
               (S.Fill.isValid() ? S.Fill.name() : QString("none")) + '"';
        if (S.Stroke.isValid())
            Svg += " stroke=\"" + S.Stroke.name() + "\" stroke-width=\"" +
                   QString::number(S.Width) + "\" stroke-linejoin=\"round\"";
        Svg += "/>\n";
    }
    return (Svg + "</svg>\n").toUtf8();
}

// The 256-unit shapes are scaled to the size. At 16 pixels the factor is 0.0625, so the eight-unit
// star outline becomes half a pixel wide.
QImage IconPng(int Size) {
    QImage Image(Size, Size, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter P(&Image);
    P.setRenderHint(QPainter::Antialiasing);
    P.scale(Size / 256.0, Size / 256.0);
    for (const TIconShape& S : IconShapes()) {
        P.setBrush(S.Fill.isValid() ? QBrush(S.Fill) : QBrush(Qt::NoBrush));
        P.setPen(S.Stroke.isValid()
                     ? QPen(S.Stroke, S.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                     : QPen(Qt::NoPen));
        P.drawPath(S.Path);
    }
    return Image;
}

// The desktop icons: icons/hicolor/<size>/apps/tarvix.{png,svg} under Out.
bool DrawIcons(const QDir& Out) {
    // One folder is made per size. Failures are combined with &=, so every size is still attempted
    // after one fails.
    bool Ok = true;
    for (int Size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString Folder = QString("hicolor/%1x%1/apps").arg(Size);
        Out.mkpath(Folder);
        Ok &= Save(IconPng(Size), Out.filePath(Folder + "/tarvix.png"), "PNG", 0);
    }
    Out.mkpath("hicolor/scalable/apps");
    QFile Svg(Out.filePath("hicolor/scalable/apps/tarvix.svg"));
    // Succeeds only if the file opens and more than zero bytes are written.
    Ok &= Svg.open(QIODevice::WriteOnly | QIODevice::Truncate) && Svg.write(IconSvg()) > 0;
    return Ok;
}

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform is set before the application is built, so no display is needed. A
    // QGuiApplication is created for the fonts and text drawing.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tarvix-pictures FOLDER | tarvix-pictures --icons FOLDER\n");
        return 2;
    }
    // With --icons, only the desktop icons are drawn, and any arguments after the folder are
    // ignored.
    if (QByteArray(argv[1]) == "--icons") {
        if (argc < 3) {
            std::fprintf(stderr, "usage: tarvix-pictures --icons FOLDER\n");
            return 2;
        }
        return DrawIcons(QDir(QString::fromLocal8Bit(argv[2]))) ? 0 : 1;
    }
    QDir Out(QString::fromLocal8Bit(argv[1]));
    // Creates the output folder itself if it does not exist.
    Out.mkpath(".");
    // Ok collects every Save result through &=. Every picture is attempted, and the exit code is 1
    // if any failed.
    bool Ok = true;
    for (const TScheme& S : Schemes) {
        Ok &= Save(Header(S), Out.filePath(QString("HDR_%1.jpg").arg(S.Name)), "JPG");
        Ok &= Save(Wallpaper(S), Out.filePath(QString("WALL_%1.png").arg(S.Name)), "PNG");
    }
    Ok &= Save(Welcome1(), Out.filePath("WELCOME1.jpg"), "JPG");
    Ok &= Save(Welcome2(), Out.filePath("WELCOME2.jpg"), "JPG");
    Ok &= Save(AudioIcon(), Out.filePath("AUDIO.png"), "PNG");
    for (int i = 0; i < 3; ++i)
        Ok &= Save(ScienceDiagram(i), Out.filePath(QString("HADITH_SCI%1.jpg").arg(i + 1)), "JPG");
    Ok &= Save(StartUp(), Out.filePath("STARTUP.jpg"), "JPG");
    Ok &= Save(Bismillah(), Out.filePath("BISMILLAH.png"), "PNG");
    Ok &= Save(Logo(), Out.filePath("LOGO.png"), "PNG");
    for (int i = 0; i < 3; ++i)
        Ok &= Save(TreeIcon(i), Out.filePath(QString("TREE%1.png").arg(i)), "PNG");
    for (int n : {0, 1, 2, 8})
        Ok &= Save(StatusIcon(n), Out.filePath(QString("STATUS%1.png").arg(n)), "PNG");
    return Ok ? 0 : 1;
}
