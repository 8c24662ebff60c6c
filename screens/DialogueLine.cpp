// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/DialogueLine.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

namespace {

// Japanese has no spaces: break between words where there are any, else anywhere.
void WrapParagraph(const QString& paragraph, const QFont& font, int width, QStringList& lines) {
    if (paragraph.isEmpty()) {
        lines << QString();
        return;
    }
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << paragraph.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
}

}  // namespace

QStringList DialogueLines(const QString& text, const QFont& font, int width) {
    QStringList lines;
    QString normalised = text;
    normalised.replace(u"\r\n"_qs, u"\n"_qs);
    for (const QString& paragraph : normalised.split(u'\n'))
        WrapParagraph(paragraph, font, width, lines);
    return lines;
}

int WholeDialogueLines(const QFont& font, int height) {
    const QFontMetrics metrics(font);
    // Line i occupies i × lineSpacing … i × lineSpacing + height().
    if (height < metrics.height()) return 0;
    return 1 + (height - metrics.height()) / metrics.lineSpacing();
}

bool FitsDialogueBox(const QString& text, const QFont& font, QSize box) {
    return DialogueLines(text, font, box.width()).size() <= WholeDialogueLines(font, box.height());
}

DialogueLabel::DialogueLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
}

void DialogueLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    const QStringList lines = DialogueLines(text(), font(), width());
    const int shown = qMin<int>(lines.size(), WholeDialogueLines(font(), height()));
    for (int i = 0; i < shown; ++i)
        painter.drawText(QPoint(0, i * metrics.lineSpacing() + metrics.ascent()), lines[i]);
}
