// The X connection Qt holds, for suites that look at what the X server itself was told.
#pragma once

#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
/** An xcb reply or error, freed when it goes. */
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

/** Qt's own connection to the X server, or nullptr off X. */
inline xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
