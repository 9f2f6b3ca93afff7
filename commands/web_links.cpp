// The addresses of the web links, stored without a scheme as the shell takes them.
#include "commands/web_links.h"

#include "names/maker.h"

namespace web {
extern const char kContactPage[] = TAGFORGE_MAKER_DOMAIN "/html/contact/";
extern const char kTutorials[] = "www.cms-tutorials.example/html/PHPCMS/";
extern const char kTemplateDownloads[] = "www.template-downloads.example";
extern const char kTemplateCommunity[] = "www.template-share.example";
extern const char kHelpManual[] = "www.phpcms-help.example";
extern const char kPhpcmsSite[] = "www.phpcms.cn";
extern const char kMakerHomePage[] = TAGFORGE_MAKER_DOMAIN;
}  // namespace web
