#include "editor/ui/TTnTRichEditURL.h"

namespace folivo {

TTnTRichEditURL::TTnTRichEditURL(QWidget *parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(false);
}

} // namespace folivo
