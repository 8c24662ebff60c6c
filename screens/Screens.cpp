// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/Screens.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QTranslator>

#include "model/ClockRules.h"
#include "model/FaceParts.h"
#include "model/GameState.h"
#include "screens/DialogueLine.h"
#include "story/StoryTexts.h"

namespace {

// Paints a page off the screen as its first showing would: its background
// picture and the glyphs of its texts are then ready, and its styles polished.
void PaintAhead(QWidget& page) {
    const qreal dpr = page.devicePixelRatioF();
    QImage image(page.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    page.render(&image);
}

// A screen that shows already was painted by its showing.
void PaintAheadHidden(QWidget& page) {
    if (!page.isVisible()) PaintAhead(page);
}

// How many face parts one idle turn renders.
constexpr int FacePartsPerTurn = 6;

}  // namespace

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

void Screens::BuildAheadAfterFirstFrame(bool savedGameToContinue) {
    using Pictures::Set;
    // What はじめから opens: the story, its first picture and the dictionary
    // that wraps its lines by phrases (the first wrapping loads it).
    ahead_.add([this] { story(); });
    ahead_.add([this] {
        PaintAhead(story());
        const StoryStepText& opening = StoryStepAt(0);
        Pictures::picture(Set::ImageListイベント, opening.picture, window_->devicePixelRatioF());
    });
    ahead_.add([] { PhraseEnds(StoryStepAt(0).text); });
    // What つづきから opens, when there is a game to continue; the rest of play
    // once the title is left, as after はじめから.
    if (savedGameToContinue) BuildMainAhead();
    ahead_.startAfterNextFrame(*window_);
}

void Screens::BuildMainAhead() {
    if (mainAhead_) return;
    mainAhead_ = true;
    ahead_.add([this] { main(); });
    ahead_.add([this] { PaintAheadHidden(main()); });
}

void Screens::BuildPlayAhead() {
    if (playAhead_) return;
    playAhead_ = true;
    using Pictures::Set;
    // In the order the player meets them: play in the park (by day or by night:
    // the clock is not read ahead), the first search, the personal data, and the
    // faces of whoever the town is made of.
    BuildMainAhead();
    ahead_.add([this] {
        for (int hour : {12, 0})
            Pictures::picture(Set::ImageList場所, PlacePictureKey(StartPlace, hour),
                              window_->devicePixelRatioF());
    });
    ahead_.add([this] { averaging(); });
    ahead_.add([this] { PaintAheadHidden(averaging()); });
    ahead_.add([this] { personal(); });
    ahead_.add([this] { PaintAheadHidden(personal()); });
    const QStringList faces = AllFaceKeys();
    for (qsizetype first = 0; first < faces.size(); first += FacePartsPerTurn)
        ahead_.add([this, parts = faces.mid(first, FacePartsPerTurn)] {
            for (const QString& part : parts)
                Pictures::picture(Set::ImageList顔, part, window_->devicePixelRatioF());
        });
    if (window_->isVisible()) ahead_.startAfterNextFrame(*window_);
}

void Screens::afterFrame(std::function<void()> work) {
    if (!window_->isVisible()) {
        work();
        return;
    }
    afterFrame_.add(std::move(work));
    afterFrame_.startAfterNextFrame(*window_);
}

void Screens::ShowHelp() {
    QWidget* page = window_->page();
    Form遊び方画面& howTo = help();
    if (!page || page == &howTo) return;
    beforeHelp_ = page;
    QWidget* focus = QApplication::focusWidget();
    focusBeforeHelp_ = focus && page->isAncestorOf(focus) ? focus : nullptr;
    if (!howTo.onBack) howTo.onBack = [this] { CloseHelp(); };
    // Each page is read out as it shows, the first one with the page's name.
    if (!howTo.onPageShown)
        howTo.onPageShown = [this](const QString& text) { announcer_.say(text); };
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
    // The title left, play follows: its screens are made ready while the story is
    // read (or, after つづきから, while the main screen is looked at).
    if (&from == title_.built()) BuildPlayAhead();
}

bool InstallJapaneseTranslation(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(u"qtbase_ja"_qs, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
