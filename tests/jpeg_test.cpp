// JPEG decoding: every encoding the pictures use, the program's own pictures, and damaged data.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <jpeglib.h>

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>

#include "platform/jpeg.h"

using platform::DecodeJpeg;

namespace {

QByteArray ReadPicture(const char* name)
{
    QFile file(QString::fromUtf8(TAGFORGE_SOURCE_DIR "/ui/pictures/") + QString::fromUtf8(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Offset of the first start-of-frame marker (0xFF 0xC0 baseline, 0xC1 extended, 0xC2 progressive).
qsizetype FrameOffset(const QByteArray& jpeg)
{
    qsizetype at = 2;  // past the start-of-image marker
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF) {
        const uchar marker = uchar(jpeg[at + 1]);
        if (marker >= 0xC0 && marker <= 0xC2)
            return at;
        at += 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
    }
    return -1;
}

uchar FrameMarker(const QByteArray& jpeg)
{
    const qsizetype at = FrameOffset(jpeg);
    return at < 0 ? 0 : uchar(jpeg[at + 1]);
}

// A JPEG of `image` from libjpeg's own encoder, so that the decoder meets known pixels.
QByteArray EncodeJpeg(const QImage& image, bool progressive, bool grey)
{
    const QImage source =
        image.convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(source.width());
    info.image_height = JDIMENSION(source.height());
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uchar*>(source.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

// A row of 16 x 16 blocks (one chroma block each, so colours do not bleed), 20 rows high so that
// the last row of blocks is a partial one.
QImage Blocks(std::initializer_list<QRgb> colours)
{
    QImage image(int(colours.size()) * 16, 20, QImage::Format_RGB32);
    int x = 0;
    for (const QRgb colour : colours) {
        for (int y = 0; y < image.height(); ++y)
            for (int dx = 0; dx < 16; ++dx)
                image.setPixel(x + dx, y, colour);
        x += 16;
    }
    return image;
}

bool Near(QRgb a, QRgb b)
{
    constexpr int kTolerance = 6;
    return std::abs(qRed(a) - qRed(b)) <= kTolerance && std::abs(qGreen(a) - qGreen(b)) <= kTolerance
           && std::abs(qBlue(a) - qBlue(b)) <= kTolerance;
}

// Share of pixels with a clear hue, which a greyscale or channel-dropping decode would not have.
double ColourfulShare(const QImage& image)
{
    int colourful = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgb(image.pixel(x, y));
            colourful += c.hsvSaturation() > 100 && c.value() > 60;
        }
    return double(colourful) / (image.width() * image.height());
}

}  // namespace

TEST(DecodeJpeg, GivesTheEncodedPixelsInEveryEncoding)
{
    const QImage colour = Blocks({qRgb(220, 30, 30), qRgb(30, 200, 60), qRgb(30, 60, 220),
                                  qRgb(240, 150, 20), qRgb(128, 128, 128)});
    const QImage grey = Blocks({qRgb(0, 0, 0), qRgb(90, 90, 90), qRgb(180, 180, 180),
                                qRgb(255, 255, 255)});
    const struct {
        const char* name;
        bool progressive;
        bool grey;
        uchar frame;
    } cases[] = {
        {"baseline colour", false, false, 0xC0},
        {"progressive colour", true, false, 0xC2},
        {"baseline greyscale", false, true, 0xC0},
        {"progressive greyscale", true, true, 0xC2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage& source = c.grey ? grey : colour;
        const QByteArray jpeg = EncodeJpeg(source, c.progressive, c.grey);
        ASSERT_EQ(FrameMarker(jpeg), c.frame);

        const QImage decoded = DecodeJpeg(jpeg);
        ASSERT_EQ(decoded.size(), source.size());
        EXPECT_EQ(decoded.format(), QImage::Format_RGB32);
        for (int x = 8; x < source.width(); x += 16)
            for (const int y : {8, 18})
                EXPECT_TRUE(Near(decoded.pixel(x, y), source.pixel(x, y)))
                    << "at " << x << "," << y << ": " << std::hex << decoded.pixel(x, y)
                    << " for " << source.pixel(x, y);
    }
}

TEST(DecodeJpeg, DecodesThePicturesOfTheProgram)
{
    const struct {
        const char* name;
        int width;
        int height;
        uchar frame;
    } pictures[] = {
        {"lesson1.jpg", 200, 150, 0xC2},
        {"lesson2.jpg", 200, 150, 0xC2},
        {"lesson3.jpg", 200, 150, 0xC2},
        {"about-logo.jpg", 139, 69, 0xC0},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        const QByteArray jpeg = ReadPicture(p.name);
        ASSERT_FALSE(jpeg.isEmpty());
        EXPECT_EQ(FrameMarker(jpeg), p.frame) << "progressive lessons, a baseline about logo";

        const QImage decoded = DecodeJpeg(jpeg);
        ASSERT_EQ(decoded.size(), QSize(p.width, p.height));
        EXPECT_GT(ColourfulShare(decoded), 0.05);
    }
}

TEST(DecodeJpeg, RefusesDamagedDataQuietly)
{
    const QByteArray progressive = ReadPicture("lesson1.jpg");
    const QByteArray baseline = ReadPicture("about-logo.jpg");
    ASSERT_FALSE(progressive.isEmpty());
    ASSERT_FALSE(baseline.isEmpty());

    QByteArray emptyFrame = baseline;
    const qsizetype frame = FrameOffset(emptyFrame);
    ASSERT_GE(frame, 0);
    emptyFrame[frame + 7] = 0;  // width 0
    emptyFrame[frame + 8] = 0;

    const struct {
        std::string name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"text", QByteArray("not a picture at all")},
        {"start marker then noise", QByteArray("\xFF\xD8\x13\x37garbage", 11)},
        {"a PNG picture", ReadPicture("icon-16.png")},
        {"a frame of width 0", emptyFrame},
        {"progressive, start marker only", progressive.left(2)},
        {"progressive, headers only", progressive.left(FrameOffset(progressive) + 12)},
        {"progressive, half", progressive.left(progressive.size() / 2)},
        {"progressive, all but the last byte", progressive.chopped(1)},
        {"baseline, half", baseline.left(baseline.size() / 2)},
        {"baseline, all but the last byte", baseline.chopped(1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        const QImage decoded = DecodeJpeg(c.bytes);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(decoded.isNull());
    }
}
