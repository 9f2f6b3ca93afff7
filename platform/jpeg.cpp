#include "platform/jpeg.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>  // jpeglib.h uses FILE and size_t without including their headers

#include <jpeglib.h>

namespace platform {

namespace {

// libjpeg reports a fatal error through error_exit, which must not return: it jumps back into
// Decompress, which gives the picture up.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

[[noreturn]] void LeaveOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1);
}

// Warnings only come from damaged data; a truncated file, for one, would be padded out with grey.
// Refuse such a picture rather than show it with holes. Trace messages are dropped, and with both
// handlers replaced libjpeg prints nothing.
void LeaveOnWarning(j_common_ptr info, int level)
{
    if (level < 0)
        LeaveOnError(info);
}

// QImage::Format_RGB32 is one 0xffRRGGBB word per pixel, so its byte order follows the machine's.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE kRgb32Layout = JCS_EXT_BGRX;
#else
constexpr J_COLOR_SPACE kRgb32Layout = JCS_EXT_XRGB;
#endif

// The only frame a longjmp can land in. It holds no object with a destructor, because the jump
// would skip it; the image and libjpeg's state belong to the caller.
bool Decompress(jpeg_decompress_struct& info, ErrorManager& errors, const QByteArray& bytes,
                QImage& image)
{
    if (setjmp(errors.escape))
        return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    info.out_color_space = kRgb32Layout;  // greyscale is widened to RGB by libjpeg too
    jpeg_start_decompress(&info);
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB32);
    if (image.isNull())
        return false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace

QImage DecodeJpeg(const QByteArray& bytes)
{
    jpeg_decompress_struct info{};  // zeroed, so destroying it is safe however early a failure comes
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = LeaveOnError;
    errors.base.emit_message = LeaveOnWarning;

    QImage image;
    const bool decoded = Decompress(info, errors, bytes, image);
    jpeg_destroy_decompress(&info);
    return decoded ? image : QImage();
}

}  // namespace platform
