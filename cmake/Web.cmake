# SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
# SPDX-License-Identifier: MIT
#
# What the web build (emscripten) changes for every target of the project.

# The section core reports an arithmetic failure with an exception that it
# catches itself, so the project's code is compiled with exceptions, and the
# programs are linked with exception catching on, which Qt turns off for them.
target_compile_options(project_options INTERFACE -fexceptions)
target_link_options(project_options INTERFACE -fexceptions)
get_target_property(qt_link_options Qt6::Platform INTERFACE_LINK_OPTIONS)
list(TRANSFORM qt_link_options
  REPLACE "DISABLE_EXCEPTION_CATCHING=1" "DISABLE_EXCEPTION_CATCHING=0")
set_target_properties(Qt6::Platform PROPERTIES INTERFACE_LINK_OPTIONS "${qt_link_options}")

# Asyncify rewrites every function that may be on the stack while a message
# box or a menu waits for the user, so that the stack can be put aside and
# brought back; it must assume so of any function with an indirect call. These never are: the C
# libraries that Qt bundles (HarfBuzz, FreeType, libpng, PCRE2, zlib), Qt's
# drawing, text layout, strings, locales and style sheets, and the number
# conversions ({fmt}, fast_float), none of which runs an event loop. Leaving
# them as they are makes each program some 130 kB smaller to download.
set(asyncify_never_waiting
  hb_* _hb_* FT_* ft_* tt_* cff_* af_* ps_* t1_* T1_* pfr_* psh_* png_* pcre2_* _pcre2_*
  inflate* deflate*
  QImage::* QPixmap* QColor::* QRegion::* QTransform::* QPolygon* QBezier* QStroker*
  QDashStroker* QPainter::* QPaintEngine* QRasterPaintEngine::* QRasterizer::*
  QOutlineMapper::* QPainterPath::* *qt_blend* *qt_fetch* *qt_memfill* *comp_func*
  *qt_scale_image*
  QTextEngine::* QTextLayout::* QTextLine::* QTextDocumentLayout* QTextDocumentPrivate::*
  QFragmentMap* QFontEngine* QFreetypeFace::* QUnicodeTables::*
  QString::* QLocale* QCss* fmt::* fast_float::*)
list(JOIN asyncify_never_waiting "\n" names)
set(names_file ${PROJECT_BINARY_DIR}/asyncify-never-waiting.txt)
file(WRITE ${names_file} "${names}\n")
set(WEB_PROGRAM_LINK_OPTIONS "SHELL:-s ASYNCIFY" -Os "SHELL:-s ASYNCIFY_REMOVE=@${names_file}")
