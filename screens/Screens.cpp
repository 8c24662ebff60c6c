// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/Screens.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include "model/GameState.h"

Screens::Screens() : dialogs_([this] { return visibleScreen(); }) {}

Screens::~Screens() = default;

std::vector<QWidget*> Screens::all() const {
    std::vector<QWidget*> built;
    for (QWidget* screen : std::initializer_list<QWidget*>{
             title_.built(), story_.built(), main_.built(), averaging_.built(), personal_.built()})
        if (screen) built.push_back(screen);
    return built;
}

QWidget* Screens::visibleScreen() const {
    for (QWidget* screen : all()) {
        if (screen->isVisible()) return screen;
    }
    return nullptr;
}

namespace {

// Centres a window again once its frame is known. The window manager adds the
// frame only after the window is mapped, so the first centring knows the
// client area alone and would leave the window half a caption too low.
class RecentreWhenFramed final : public QObject {
  public:
    explicit RecentreWhenFramed(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
        // A desktop without frames never reports one: stop looking after a while.
        QTimer::singleShot(3000, this, [this] { deleteLater(); });
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const auto type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Expose ||
            type == QEvent::WindowActivate) {
            const QWindow* handle = window_.windowHandle();
            if (handle && !handle->frameMargins().isNull()) {
                CentreOnDesktop(window_);
                window_.removeEventFilter(this);
                deleteLater();
            }
        }
        return false;
    }

  private:
    QWidget& window_;
};

}  // namespace

void Screens::ShowTitle() {
    Formタイトル画面& window = title();
    CentreOnDesktop(window);
    window.show();
    window.raise();
    window.activateWindow();
    new RecentreWhenFramed(window);
}

void PlaceWhere(QWidget& moved, const QWidget& anchor) {
    // All screens wear the same frame, so lining up their client areas lines up
    // the whole windows. The frame's own position is not trusted: after the
    // player drags a window, the window system can report it before it knows
    // the frame again, and the next screen would stand a caption higher.
    moved.setGeometry(QRect(anchor.geometry().topLeft(), moved.geometry().size()));
}

void SwitchScreen(QWidget& from, QWidget& to, QWidget* focus) {
    PlaceWhere(to, from);
    to.show();
    to.raise();
    to.activateWindow();
    from.hide();
    if (focus) focus->setFocus(Qt::OtherFocusReason);
}

QPoint CentredFramePosition(const QRect& desktop, QSize client, QMargins frame) {
    const QSize outer = client.grownBy(frame);
    return desktop.topLeft() +
           QPoint((desktop.width() - outer.width()) / 2, (desktop.height() - outer.height()) / 2);
}

void CentreOnDesktop(QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QWindow* handle = window.windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    // A top-level widget's position is that of its frame's top-left corner.
    window.move(CentredFramePosition(screen->availableGeometry(), window.size(), frame));
}

bool InstallJapaneseTranslation(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(u"qtbase_ja"_qs, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
