// Build helper: renders an SVG icon into a square PNG of the given size, for the icon theme's
// fixed-size folders. Usage: tickora_render_icon IN.svg SIZE OUT.png
// With --pixel-fitted PNG it checks a rendering instead: every pixel fully covered or fully
// transparent, as a drawing made for its size is, where a scaled-down one leaves soft edges.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int CheckPixelFitted(const char *program, const char *path)
{
    QImage image(QString::fromLocal8Bit(path));
    if (image.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", program, path);
        return 1;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    int soft = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            if (alpha != 0 && alpha != 255)
                ++soft;
        }
    }
    if (soft != 0) {
        std::fprintf(stderr, "%s: %d of the %dx%d pixels of %s are partly covered\n", program, soft,
                     image.width(), image.height(), path);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // No display is needed to draw into an image.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && qstrcmp(argv[1], "--pixel-fitted") == 0) {
        QGuiApplication app(argc, argv);
        return CheckPixelFitted(argv[0], argv[2]);
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s IN.svg SIZE OUT.png\n       %s --pixel-fitted PNG\n",
                     argv[0], argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const int size = QString::fromLocal8Bit(argv[2]).toInt();
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid() || size <= 0 || size > 1024) {
        std::fprintf(stderr, "%s: cannot render %s at %s\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
        return 1;
    }
    return 0;
}
