// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/HelpPage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "screens/DialogueLine.h"
#include "story/HelpTexts.h"

namespace {

// The heading in the office's gold, the text white, on black.
const QColor Gold(0xE8, 0xC7, 0x66);

// Gives the label its name, place and colour, with plain text and no background fill, so the black
// box drawn beneath shows through. It returns the same label so it can be assigned in one line.
QLabel* whiteOnBlack(QLabel* label, const QString& name, QRect geometry, const QColor& colour) {
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAutoFillBackground(false);
    return label;
}

}  // namespace

// Builds the box, the heading, the wrapping body and three buttons in client coordinates, then
// fills them with the first page.
Form遊び方画面::Form遊び方画面(QWidget* window)
    : ScreenPage(u"Form遊び方画面"_qs, Pictures::Background::イベント画面, QColor(32, 32, 48),
                 window) {
    QWidget* c = client();
    // The story's box, grown over its picture's frame: the text is the picture here.
    Shape1 = new ShapeRect(c);
    Shape1->setObjectName(u"Shape1"_qs);
    Shape1->setGeometry(16, 36, 369, 226);
    Label見出し = whiteOnBlack(new QLabel(c), u"Label見出し"_qs, {24, 42, 353, 18}, Gold);
    Label見出し->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label本文 = whiteOnBlack(new DialogueLabel(c), u"Label本文"_qs, {24, 64, 353, 192}, Qt::white);
    Command前へ = MakeButton(c, u"Command前へ"_qs, {184, 272, 53, 20}, u"前へ"_qs,
                             u"前のページを表示します"_qs);
    Command次へ = MakeButton(c, u"Command次へ"_qs, {240, 272, 53, 20}, u"次へ"_qs,
                             u"次のページを表示します"_qs);
    Command戻る =
        MakeButton(c, u"Command戻る"_qs, {304, 272, 81, 20}, u"戻る"_qs, u"元の画面に戻ります"_qs);
    // The buttons pass an index one outside the range at either end; showHelpPage wraps it round.
    QObject::connect(Command前へ, &QPushButton::clicked, [this] { showHelpPage(page_ - 1); });
    QObject::connect(Command次へ, &QPushButton::clicked, [this] { showHelpPage(page_ + 1); });
    QObject::connect(Command戻る, &QPushButton::clicked, [this] {
        if (onBack) onBack();
    });
    // Lowered beneath every sibling so the heading and body paint over the box.
    Shape1->lower();
    // Tab runs 次へ, 前へ, 戻る, and focus starts on 次へ.
    setTabOrder(Command次へ, Command前へ);
    setTabOrder(Command前へ, Command戻る);
    Command次へ->setFocus();
    // onPageShown is still empty during construction, so this first page is never announced.
    showHelpPage(0);
}

void Form遊び方画面::showHelpPage(int index) {
    const QList<HelpPageText>& pages = HelpPages();
    // With no pages, page_ and both labels stay as they were.
    if (pages.isEmpty()) return;
    // The index wraps in both directions. With 13 pages, -1 gives (-1 + 13) % 13 = 12, and 13
    // gives (0 + 13) % 13 = 0.
    page_ = (index % int(pages.size()) + int(pages.size())) % int(pages.size());
    const HelpPageText& page = pages[page_];
    Label見出し->setText(
        u"遊び方　%1/%2　%3"_qs.arg(page_ + 1).arg(pages.size()).arg(page.heading));
    Label本文->setText(page.text);
    // The listener gets the finished heading, a full-width space and the body, all as one string.
    if (onPageShown) onPageShown(Label見出し->text() + u'　' + page.text);
}

void Form遊び方画面::keyPressEvent(QKeyEvent* event) {
    // Escape is handled here only when onBack is set; otherwise ScreenPage gets the key.
    if (event->key() == Qt::Key_Escape && onBack) {
        onBack();
        return;
    }
    ScreenPage::keyPressEvent(event);
}
