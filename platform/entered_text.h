// What the editors and the edit boxes take of text that comes in from outside.
#pragma once

#include <QString>

namespace platform {

/**
 * A text without its NUL characters. Texts read from a unit are NUL-ended, so a NUL that got in would
 * end every read there while the unit still showed the rest: what a unit shows must be what reading it
 * gives. Nothing else of the text is touched.
 */
inline QString WithoutNuls(QString text)
{
    if (text.contains(QChar::Null))
        text.remove(QChar::Null);
    return text;
}

}  // namespace platform
