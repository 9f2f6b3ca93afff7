// Web links: each member of the family hands its own constant address to the shell.
#pragma once

#include "platform/commands.h"

namespace web {
/** Addresses are stored without a scheme; the shell treats "www." as a web address. */
extern const char kContactPage[];
extern const char kTutorials[];
extern const char kTemplateDownloads[];
extern const char kTemplateCommunity[];
extern const char kHelpManual[];
extern const char kPhpcmsSite[];
extern const char kMakerHomePage[];
}  // namespace web

template <const char* Address>
void OpenWebAddress()
{
    platform::ShellOpen(Address);
}
