// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/ScreenDialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "screens/Elements.h"

namespace {
const QString Title = QStringLiteral("ポロメキア");

// The buttons' texts are the game's own, so no translation package decides them.
void NameButtons(QMessageBox& box) {
    if (QAbstractButton* b = box.button(QMessageBox::Ok)) b->setText(u"OK"_qs);
    if (QAbstractButton* b = box.button(QMessageBox::Yes)) b->setText(u"はい"_qs);
    if (QAbstractButton* b = box.button(QMessageBox::No)) b->setText(u"いいえ"_qs);
}
}  // namespace

ScreenDialogs::ScreenDialogs(std::function<QWidget*()> parent) : parent_(std::move(parent)) {}

QWidget* ScreenDialogs::parent() const {
    return parent_ ? parent_() : nullptr;
}

void ScreenDialogs::message(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, Title, text, QMessageBox::Ok, parent());
    box.setFont(GameFont());
    box.setTextFormat(Qt::PlainText);
    NameButtons(box);
    box.exec();
}

bool ScreenDialogs::question(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, Title, text, QMessageBox::Yes | QMessageBox::No, parent());
    box.setFont(GameFont());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    NameButtons(box);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

QString ScreenDialogs::prompt(const QString& text) {
    QDialog dialog(parent());
    dialog.setObjectName(u"Prompt"_qs);
    dialog.setWindowTitle(Title);
    dialog.setFont(GameFont());

    auto* label = new QLabel(text, &dialog);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // About 26 characters a line, as a prompt of this kind has always been laid out.
    label->setFixedWidth(26 * GameFont().pixelSize());

    auto* entry = new QLineEdit(&dialog);
    entry->setObjectName(u"PromptEntry"_qs);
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
