#include "ui/templates.h"

#include "platform/template_check.h"
#include "ui/about_window.h"
#include "ui/contact_window.h"
#include "ui/main_window.h"
#include "ui/pages/page0_4.h"
#include "ui/pages/page5_8.h"
#include "ui/template_tools.h"

namespace ui {

namespace {

constexpr auto kMainUnits = Concat(kMainFrameUnits, pages::kPage0To4Units, pages::kPage5To8Units);
constexpr auto kMainBindings = Concat(kMainFrameBindings, pages::kPage5To8Bindings);

constexpr platform::WindowTemplate kMainWindowTemplate{
    .id = ids::kMainWindow,
    .ownRecord = ids::kMainWindowRecord,
    .caption = "Tagforge V1.5 Final Power by " TAGFORGE_MAKER_DOMAIN " - " TAGFORGE_MAKER_TAGLINE,
    .outerWidth = 757,
    .outerHeight = 507,
    .resizable = true,
    .minimiseBox = true,
    .maximiseBox = false,
    .dragClientArea = true,
    .dragLabelsAndPictures = true,
    .icon = kMainIcon,
    .units = kMainUnits,
    .tabs = kMainTabs,
    .menu = kMainMenu,
    .statusPanes = kMainStatusPanes,
    .bindings = kMainBindings,
};

constexpr platform::WindowTemplate kWindows[] = {kMainWindowTemplate, kAboutWindowTemplate, kContactWindowTemplate};
constexpr platform::TemplateSegment kSegment{.windows = kWindows};
// The loader checks the same at start-up; here a broken table does not even build.
static_assert(platform::SegmentIsSound(kSegment));

}  // namespace

const platform::TemplateSegment* TagforgeTemplates()
{
    return &kSegment;
}

}  // namespace ui
