// JPEG pictures (baseline or progressive, colour or greyscale) decoded with libjpeg.
#pragma once

#include <QByteArray>
#include <QImage>

namespace platform {

/** The picture held in `bytes` as an RGB32 image; a null image when the data is not a whole,
 *  undamaged JPEG picture. Never prints anything. */
QImage DecodeJpeg(const QByteArray& bytes);

}  // namespace platform
