// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the five screens share: the page and its client area (see Forms.h for
// where each screen's layout and input are).

#include "screens/Forms.h"

#include <QMenuBar>
#include <QPainter>

namespace {

// The client area: paints the screen's background at its top-left corner.
class ScreenClient final : public QWidget {
  public:
    ScreenClient(std::optional<Pictures::Background> background, const QColor& plainColour,
                 QWidget* parent)
        : QWidget(parent), background_(background), plainColour_(plainColour) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), plainColour_);
        if (!background_) return;
        const QPixmap picture = Pictures::background(*background_, devicePixelRatioF());
        if (!picture.isNull()) painter.drawPixmap(0, 0, picture);
    }

  private:
    std::optional<Pictures::Background> background_;
    QColor plainColour_;
};

}  // namespace

ScreenPage::ScreenPage(const QString& objectName, std::optional<Pictures::Background> background,
                       const QColor& plainColour, QWidget* window)
    : QWidget(window), client_(new ScreenClient(background, plainColour, this)) {
    setObjectName(objectName);
    setFont(GameFont());
    client_->setObjectName(u"client"_qs);
    client_->setGeometry(0, 0, ClientWidth, ClientHeight);
    setFixedSize(ClientWidth, ClientHeight);
}

void ScreenPage::installMenuBar(QMenuBar* menuBar) {
    // Inside the window on every desktop, so the client area keeps its place.
    menuBar->setNativeMenuBar(false);
    const int height = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, ClientWidth, height);
    client_->move(0, height);
    setFixedSize(ClientWidth, ClientHeight + height);
}

std::unique_ptr<ScreenPage> ScreenOn(Pictures::Background which) {
    switch (which) {
        case Pictures::Background::イベント画面:
            return std::make_unique<Formイベント画面>();
        case Pictures::Background::メイン画面:
            return std::make_unique<Formメイン画面>();
        case Pictures::Background::平均化画面:
            return std::make_unique<Form平均化画面>();
        case Pictures::Background::情報画面:
            return std::make_unique<Form情報画面>();
    }
    return nullptr;
}
