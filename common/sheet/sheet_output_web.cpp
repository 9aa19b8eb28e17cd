// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "sheet_output.h"

#include <emscripten.h>

#include <QByteArray>

namespace {

// clang-format off

// The browser's clipboard takes both forms at once through the asynchronous
// clipboard API, which a page served over plain HTTP from another computer
// lacks. There the older copy command copies a selection of the sheet's HTML,
// and the copy event it raises is given both forms, the text being the
// sheet's own aligned text, before any other listener (Qt's, which would give
// the browser its own clipboard instead) sees it. Either needs the user's key
// press or click that this runs in.
EM_JS(void, copyToBrowserClipboard, (const char *html, const char *text), {
    const htmlText = UTF8ToString(html);
    const plainText = UTF8ToString(text);
    if (window.isSecureContext && navigator.clipboard && window.ClipboardItem) {
        const item = new ClipboardItem({
            "text/html": new Blob([htmlText], {type: "text/html"}),
            "text/plain": new Blob([plainText], {type: "text/plain"})
        });
        navigator.clipboard.write([item]).catch(function(error) {
            console.error("copying the sheet failed: " + error);
        });
        return;
    }
    const giveBothForms = function(event) {
        event.clipboardData.setData("text/html", htmlText);
        event.clipboardData.setData("text/plain", plainText);
        event.preventDefault();
        event.stopImmediatePropagation();
    };
    const holder = document.createElement("div");
    holder.style.position = "fixed";
    holder.style.left = "-10000px";
    holder.innerHTML = htmlText;
    document.body.appendChild(holder);
    const range = document.createRange();
    range.selectNodeContents(holder);
    const selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
    window.addEventListener("copy", giveBothForms, true);
    if (!document.execCommand("copy"))
        console.error("the browser refused to copy the sheet");
    window.removeEventListener("copy", giveBothForms, true);
    selection.removeAllRanges();
    holder.remove();
});

// A new page holding the sheet, with the browser's print dialog over it, from
// which the user prints it or saves it as a PDF; the page stays open after it.
EM_JS(void, printInNewPage, (const char *html), {
    const page = window.open("", "_blank");
    if (!page) {
        console.error("the browser did not open the page of the sheet");
        return;
    }
    page.document.open();
    page.document.write(UTF8ToString(html));
    page.document.close();
    page.focus();
    page.setTimeout(function() { page.print(); }, 0);
});

// clang-format on

} // namespace

void copySheetToClipboard(const CalculationSheet &sheet)
{
    const QByteArray html = sheetHtml(sheet).toUtf8();
    const QByteArray text = sheetPlainText(sheet).toUtf8();
    copyToBrowserClipboard(html.constData(), text.constData());
}

// The browser keeps the pages of the sheet; the window keeps nothing.
struct SheetPrinting::State { };

SheetPrinting::SheetPrinting(QWidget *, TitleBlockEditor)
    : state_(std::make_unique<State>())
{
}

SheetPrinting::~SheetPrinting() = default;

void SheetPrinting::print(const CalculationSheet &sheet)
{
    printInNewPage(sheetPageHtml(sheet).toUtf8().constData());
}
