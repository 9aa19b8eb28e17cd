#include "found_form.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("invalid.bearvane.found"));
    installToolkitTranslation(app);
    FoundForm form;
    form.show();
    return QApplication::exec();
}
