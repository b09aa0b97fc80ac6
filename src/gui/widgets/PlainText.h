#pragma once

#include <QString>
#include <QTextDocument>

namespace talvane {

// A tooltip that shows the text exactly as it is. Qt takes a tooltip that
// looks like rich text for HTML, and a path, a Steam manifest's field or a
// box's text may look like it: such a text is escaped and kept in one
// preformatted block, so every character, blank and line shows as written.
// Any other text is shown as it is already. Only for display: an accessible
// description takes the text itself.
inline QString plainToolTip(const QString& text) {
    if (!Qt::mightBeRichText(text))
        return text;
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return QStringLiteral("<qt><p style=\"white-space:pre\">") + escaped + QStringLiteral("</p></qt>");
}

} // namespace talvane
