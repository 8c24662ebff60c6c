// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/ScreenDialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include "screens/DialogueLine.h"
#include "screens/Elements.h"

namespace {
const QString Title = QStringLiteral("ポロメキア");

// Desktops draw the caption bold and larger than the box's text, between the
// window icon and up to three buttons, and cut it short ("ポ…") when the box is
// narrower than that.
constexpr int CaptionButtons = 3;
constexpr int CaptionButtonWidth = 32;
constexpr int CaptionIconAndMargins = 24 + 2 * 16;

int CaptionWidth(const QFont& font) {
    QFont caption = font;
    caption.setBold(true);
    caption.setPixelSize(font.pixelSize() * 5 / 4);
    return QFontMetrics(caption).horizontalAdvance(Title) + CaptionButtons * CaptionButtonWidth +
           CaptionIconAndMargins;
}

// The buttons' texts are the game's own, so no translation package decides them.
void NameButtons(QMessageBox& box) {
    if (QAbstractButton* b = box.button(QMessageBox::Ok)) b->setText(u"OK"_qs);
    if (QAbstractButton* b = box.button(QMessageBox::Yes)) b->setText(u"はい"_qs);
    if (QAbstractButton* b = box.button(QMessageBox::No)) b->setText(u"いいえ"_qs);
}

// A box is never narrower than its caption needs.
void MakeRoomForCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const QMargins margins = grid->contentsMargins();
    const int width = CaptionWidth(box.font()) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// The box shows the lines as they are: it wraps by itself only lines wider than
// half the screen, far wider than these.
void ShowLines(QMessageBox& box, const QString& text) {
    box.setText(MessageLines(text, box.font()).join(u'\n'));
}

}  // namespace

QStringList PromptLines(const QString& text, const QFont& font) {
    return DialogueLines(text, font, PromptLineWidth);
}

QString SentencePerLine(const QString& text) {
    QString lines;
    for (qsizetype i = 0; i < text.size(); ++i) {
        lines += text[i];
        const bool moreFollows = i + 1 < text.size() && text[i + 1] != u'\n' &&
                                 text[i + 1] != u'」' && text[i + 1] != u'）';
        if (text[i] == u'。' && moreFollows) lines += u'\n';
    }
    return lines;
}

namespace {

// Qt centres a box's client area and guesses the frames; the player sees frames.
// The box's frame stands in the middle of the game window's, its own frame taken
// to be as wide as the window's (the same desktop draws both). Where the
// platform places windows itself (Wayland), the box stays where it is put.
void CentreOverWindow(QWidget& box) {
    QWidget* parent = box.parentWidget();
    if (!parent || QGuiApplication::platformName().startsWith(u"wayland"_qs)) return;
    QWidget* window = parent->window();
    if (!window->isVisible()) return;
    const QRect outer = window->frameGeometry();
    const QMargins frame =
        window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    const QSize boxOuter = box.size().grownBy(frame);
    const QPoint frameTopLeft = outer.topLeft() + QPoint((outer.width() - boxOuter.width()) / 2,
                                                         (outer.height() - boxOuter.height()) / 2);
    box.setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), box.size()));
}

// The boxes, placed once their size is final (a message box sets it as it shows).
class CentredMessageBox final : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        CentreOverWindow(*this);
    }
};

class CentredDialog final : public QDialog {
  public:
    using QDialog::QDialog;

  protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        CentreOverWindow(*this);
    }
};

}  // namespace

QStringList MessageLines(const QString& text, const QFont& font) {
    return DialogueLines(SentencePerLine(text), font, MessageLineWidth);
}

ScreenDialogs::ScreenDialogs(std::function<QWidget*()> parent) : parent_(std::move(parent)) {}

QWidget* ScreenDialogs::parent() const {
    return parent_ ? parent_() : nullptr;
}

void ScreenDialogs::message(const QString& text) {
    CentredMessageBox box(QMessageBox::NoIcon, Title, QString(), QMessageBox::Ok, parent());
    box.setFont(GameFont());
    box.setTextFormat(Qt::PlainText);
    ShowLines(box, text);
    MakeRoomForCaption(box);
    NameButtons(box);
    box.exec();
}

bool ScreenDialogs::question(const QString& text) {
    CentredMessageBox box(QMessageBox::NoIcon, Title, QString(), QMessageBox::Yes | QMessageBox::No,
                          parent());
    box.setFont(GameFont());
    box.setTextFormat(Qt::PlainText);
    ShowLines(box, text);
    MakeRoomForCaption(box);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    NameButtons(box);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

QString ScreenDialogs::prompt(const QString& text) {
    CentredDialog dialog(parent());
    dialog.setObjectName(u"Prompt"_qs);
    dialog.setWindowTitle(Title);
    dialog.setFont(GameFont());

    auto* label = new QLabel(PromptLines(text, GameFont()).join(u'\n'), &dialog);
    label->setTextFormat(Qt::PlainText);
    label->setFixedWidth(PromptLineWidth);

    auto* entry = new QLineEdit(&dialog);
    entry->setObjectName(u"PromptEntry"_qs);
    entry->setAccessibleName(text);
    entry->setAttribute(Qt::WA_InputMethodEnabled);
    entry->setInputMethodHints(Qt::ImhNone);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(u"OK"_qs);
    buttons->button(QDialogButtonBox::Cancel)->setText(u"キャンセル"_qs);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(entry);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    entry->setFocus();

    if (dialog.exec() != QDialog::Accepted) return {};
    return entry->text();
}
