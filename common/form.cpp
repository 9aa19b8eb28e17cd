/*
 * Turns a window description into a top-level window with working focus order. The constructor
 * builds the controls first, because the focus rules take their tab stops from them, and then sets
 * title, flags and size. The initial focus waits for the first show event. Two free functions
 * serve the application itself: one ends its event loop, the other loads Qt's Chinese texts.
 */
#include "form.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QShowEvent>
#include <QTranslator>

Form::Form(const WindowSettings &window, std::span<const ControlRow> controls,
           EndProgram endProgram)
    : controls_(buildControls(this, controls))
    , focusRules_(new FocusRules(this, controls_.tabStops))
    , endProgram_(std::move(endProgram))
{
    setObjectName(QString::fromUtf8(window.name));
    setWindowTitle(QString::fromUtf8(window.caption));
    // Closing the form just hides it, so it can be shown again and its owner decides when it is
    // destroyed.
    setAttribute(Qt::WA_DeleteOnClose, false);

    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    const QSize client(twips(window.clientWidth), twips(window.clientHeight));
    if (window.sizable) {
        setWindowFlags(flags | Qt::WindowMinimizeButtonHint);
        resize(client);
    } else {
        setWindowFlags(flags | Qt::MSWindowsFixedSizeDialogHint);
        setFixedSize(client);
        // Centres the client area: with an available area of 1920 by 1040 at the origin and a 400
        // by 300 form, (959, 519) minus (199, 149) puts it at (760, 370).
        if (const QScreen *screen = QApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!shownBefore_) {
        shownBefore_ = true;
        // Show the focus mark from the start, not only after the first key.
        setAttribute(Qt::WA_KeyboardFocusChange);
        focusRules_->focusFirst();
    }
}

void quitApplication()
{
    QCoreApplication::exit(0);
}

bool installToolkitTranslation(QCoreApplication &application)
{
    auto *translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
