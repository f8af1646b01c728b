// Writes one image of the program icon as a PNG file, for the icon theme of
// Linux desktops: icon_png ICON SIZE PNG takes, among the images of ICON that
// are SIZE x SIZE pixels, the one with the most colours (the 16-colour image
// rather than the 2-colour one), transparent outside its mask.
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

qsizetype Colours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

std::optional<QImage> RichestImage(const QString& icon, int size) {
    QImageReader reader(icon);
    std::optional<QImage> richest;
    const int count = reader.imageCount();
    for (int i = 0; i < count; ++i) {
        if (!reader.jumpToImage(i)) break;
        const QImage image = reader.read();
        if (image.size() != QSize(size, size)) continue;
        if (!richest || Colours(image) > Colours(*richest)) richest = image;
    }
    return richest;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ICON SIZE PNG\n", argv[0]);
        return EXIT_FAILURE;
    }
    const QString icon = QString::fromLocal8Bit(argv[1]);
    const int size = std::atoi(argv[2]);
    const QString png = QString::fromLocal8Bit(argv[3]);
    const std::optional<QImage> image = RichestImage(icon, size);
    if (!image) {
        std::fprintf(stderr, "%s: no %d x %d image\n", argv[1], size, size);
        return EXIT_FAILURE;
    }
    if (!image->save(png, "PNG")) {
        std::fprintf(stderr, "%s: cannot write\n", argv[3]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
