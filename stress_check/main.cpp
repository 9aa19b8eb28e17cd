#include "form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("invalid.bearvane.kelvane"));
    installToolkitTranslation(app);
    Form1 form;
    form.show();
    return QApplication::exec();
}
