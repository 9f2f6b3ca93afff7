// Unit properties: reads and writes by (window, unit, index), applied to the unit's widget.
#include <QLabel>
#include <QWidget>

#include "platform/colour.h"
#include "platform/edit_box.h"
#include "platform/ending.h"
#include "platform/registry.h"
#include "platform/unit_widgets.h"
#include "platform/units.h"

namespace platform {

namespace {

LoadedUnit* UnitOrFail(WindowId window, UnitId unit)
{
    if (!FindWindow(window))
        ReportRuntimeError(kNoErrorCode, "所访问的窗口未被载入");
    return FindUnit(window, unit);
}

Text TextOf(const QByteArray& bytes)
{
    return bytes.isEmpty() ? Text() : Text(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

}  // namespace

void WriteUnitProperty(WindowId window, UnitId unit, int index, const char* value)
{
    LoadedUnit* loaded = UnitOrFail(window, unit);
    if (!loaded || !loaded->object)
        return;
    QObject* object = loaded->object;
    switch (loaded->kind) {
    case UnitKind::标签:
        if (index == 标签属性::标题)
            static_cast<QLabel*>(object)->setText(FromCrLf(value));
        break;
    case UnitKind::编辑框:
        if (index == 编辑框属性::内容)
            static_cast<EditBoxUnit*>(object)->setText(QString::fromUtf8(value ? value : ""));
        break;
    case UnitKind::超级编辑框:
        if (index == 超级编辑框属性::内容)
            static_cast<EditorUnit*>(object)->setContent(value);
        else if (index == 超级编辑框属性::被选择文本)
            static_cast<EditorUnit*>(object)->insertAtCaret(value);
        break;
    default:
        break;
    }
}

void WriteUnitProperty(WindowId window, UnitId unit, int index, std::int32_t value)
{
    LoadedUnit* loaded = UnitOrFail(window, unit);
    if (!loaded || !loaded->object)
        return;
    if (auto* widget = qobject_cast<QWidget*>(loaded->object)) {
        QRect box = widget->geometry();
        switch (index) {
        case common_property::左边: box.moveLeft(value); widget->setGeometry(box); return;
        case common_property::顶边: box.moveTop(value); widget->setGeometry(box); return;
        case common_property::宽度: box.setWidth(value); widget->setGeometry(box); return;
        case common_property::高度: box.setHeight(value); widget->setGeometry(box); return;
        case common_property::可视: widget->setVisible(value != 0); return;
        case common_property::禁止: widget->setEnabled(value == 0); return;
        default: break;
        }
    }
    if (loaded->kind == UnitKind::图片框 && index == 图片框属性::背景颜色) {
        static_cast<PictureUnit*>(loaded->object)->setBackground(ToQColor(Colour(value)));
    }
}

Text ReadUnitProperty(WindowId window, UnitId unit, int index)
{
    LoadedUnit* loaded = UnitOrFail(window, unit);
    if (!loaded || !loaded->object)
        return Text();
    QObject* object = loaded->object;
    switch (loaded->kind) {
    case UnitKind::标签:
        if (index == 标签属性::标题)
            return TextOf(static_cast<QLabel*>(object)->text().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toUtf8());
        break;
    case UnitKind::编辑框:
        if (index == 编辑框属性::内容)
            return TextOf(static_cast<EditBoxUnit*>(object)->text().toUtf8());
        break;
    case UnitKind::超级编辑框:
        if (index == 超级编辑框属性::内容)
            return static_cast<EditorUnit*>(object)->content();
        if (index == 超级编辑框属性::被选择文本)
            return static_cast<EditorUnit*>(object)->selectedContent();
        break;
    default:
        break;
    }
    return Text();
}

std::int32_t ReadUnitInteger(WindowId window, UnitId unit, int index)
{
    LoadedUnit* loaded = UnitOrFail(window, unit);
    if (!loaded || !loaded->object)
        return 0;
    if (auto* widget = qobject_cast<QWidget*>(loaded->object)) {
        switch (index) {
        case common_property::左边: return widget->x();
        case common_property::顶边: return widget->y();
        case common_property::宽度: return widget->width();
        case common_property::高度: return widget->height();
        case common_property::可视: return widget->isVisible() ? 1 : 0;
        case common_property::禁止: return widget->isEnabled() ? 0 : 1;
        default: break;
        }
    }
    if (loaded->kind == UnitKind::图片框 && index == 图片框属性::背景颜色)
        return std::int32_t(ToColour(static_cast<PictureUnit*>(loaded->object)->background()));
    return 0;  // 内容格式 among them: the editors hold plain text
}

}  // namespace platform
