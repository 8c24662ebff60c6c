#include <QApplication>
#include <QWidget>

#include "screens/Pictures.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("ポロメキア"));
    window.setWindowIcon(Pictures::windowIcon());
    window.setFixedSize(400, 300);
    window.show();
    return app.exec();
}
