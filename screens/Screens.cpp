// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/Screens.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QTranslator>

#include "model/GameState.h"

Screens::Screens()
    : window_((InstallAccessibility(), std::make_unique<GameWindow>())),
      title_(*window_),
      story_(*window_),
      main_(*window_),
      averaging_(*window_),
      personal_(*window_),
      help_(*window_),
      dialogs_([this] { return visibleScreen(); }),
      announcer_(*window_) {
    window_->setWindowIcon(Pictures::windowIcon());
}

Screens::~Screens() = default;

std::vector<QWidget*> Screens::all() const {
    std::vector<QWidget*> built;
    for (QWidget* screen : std::initializer_list<QWidget*>{
             title_.built(), story_.built(), main_.built(), averaging_.built(), personal_.built()})
        if (screen) built.push_back(screen);
    return built;
}

QWidget* Screens::visibleScreen() const {
    return window_->isVisible() ? window_->page() : nullptr;
}

void Screens::ShowTitle() {
    window_->showPage(title());
    window_->centreOnDesktop();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void Screens::ShowHelp() {
    QWidget* page = window_->page();
    Form遊び方画面& howTo = help();
    if (!page || page == &howTo) return;
    beforeHelp_ = page;
    QWidget* focus = QApplication::focusWidget();
    focusBeforeHelp_ = focus && page->isAncestorOf(focus) ? focus : nullptr;
    if (!howTo.onBack) howTo.onBack = [this] { CloseHelp(); };
    howTo.showHelpPage(0);
    window_->showPage(howTo);
    howTo.Command次へ->setFocus(Qt::OtherFocusReason);
}

void Screens::CloseHelp() {
    if (window_->page() != &help() || !beforeHelp_) return;
    window_->showPage(*beforeHelp_);
    if (focusBeforeHelp_) focusBeforeHelp_->setFocus(Qt::OtherFocusReason);
    beforeHelp_ = nullptr;
}

void Screens::SwitchScreen(QWidget& from, QWidget& to, QWidget* focus) {
    window_->showPage(to);
    from.hide();
    (focus ? focus : &to)->setFocus(Qt::OtherFocusReason);
}

bool InstallJapaneseTranslation(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(u"qtbase_ja"_qs, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
