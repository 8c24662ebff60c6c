#include "screens/Screens.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

#include "model/GameState.h"

Screens::Screens(GameState& state)
    : state_(state),
      title_(std::make_unique<Formタイトル画面>()),
      story_(std::make_unique<Formイベント画面>()),
      main_(std::make_unique<Formメイン画面>()),
      averaging_(std::make_unique<Form平均化画面>()),
      personal_(std::make_unique<Form情報画面>()),
      dialogs_([this] { return visibleScreen(); }) {
    const QIcon icon = Pictures::windowIcon();
    for (QWidget* screen : all()) screen->setWindowIcon(icon);
}

std::array<QWidget*, 5> Screens::all() const {
    return {title_.get(), story_.get(), main_.get(), averaging_.get(), personal_.get()};
}

Screens::~Screens() = default;

void Screens::ShowDialogue() {
    QLabel* line = state_.StoryStep == PlayStep ? main_->Label台詞 : story_->Label台詞;
    line->setText(state_.DialogueText);
}

QWidget* Screens::visibleScreen() const {
    for (QWidget* screen : all()) {
        if (screen->isVisible()) return screen;
    }
    return nullptr;
}

void Screens::ShowTitle() {
    CentreOnDesktop(*title_);
    title_->show();
    title_->raise();
    title_->activateWindow();
}

void SwitchScreen(QWidget& from, QWidget& to, QWidget* focus) {
    to.move(from.pos());
    to.show();
    to.raise();
    to.activateWindow();
    from.hide();
    if (focus) focus->setFocus(Qt::OtherFocusReason);
}

void CentreOnDesktop(QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect desktop = screen->availableGeometry();
    const QSize size = window.frameGeometry().size();
    window.move(desktop.center() - QPoint(size.width() / 2, size.height() / 2));
}

bool InstallJapaneseTranslation(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(u"qtbase_ja"_qs, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
