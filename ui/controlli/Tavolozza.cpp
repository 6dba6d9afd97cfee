#include "controlli/Tavolozza.h"

#include <QColor>
#include <array>

namespace vantrelo {
namespace {

struct Colore {
    QPalette::ColorRole ruolo;
    QRgb valore;
};

// A light face as the platform styles draw entries, drop-downs and memos, on the window's
// dark grey. The prompt colour reads at 4.6:1 on white, and white on the selection at 6:1.
constexpr std::array<Colore, 20> colori{{
    {QPalette::Window, 0xFF3C3C3C},      {QPalette::WindowText, 0xFFFFFFFF},
    {QPalette::Base, 0xFFFFFFFF},        {QPalette::AlternateBase, 0xFFF5F5F5},
    {QPalette::Text, 0xFF000000},        {QPalette::PlaceholderText, 0xFF757575},
    {QPalette::Button, 0xFFEFEFEF},      {QPalette::ButtonText, 0xFF000000},
    {QPalette::BrightText, 0xFFFFFFFF},  {QPalette::Light, 0xFFFFFFFF},
    {QPalette::Midlight, 0xFFCACACA},    {QPalette::Mid, 0xFFB8B8B8},
    {QPalette::Dark, 0xFF9F9F9F},        {QPalette::Shadow, 0xFF767676},
    {QPalette::Highlight, 0xFF1E65A8},   {QPalette::HighlightedText, 0xFFFFFFFF},
    {QPalette::Link, 0xFF1E65A8},        {QPalette::LinkVisited, 0xFF6A3D9A},
    {QPalette::ToolTipBase, 0xFFFFFFDC}, {QPalette::ToolTipText, 0xFF000000},
}};

} // namespace

QPalette TavolozzaDelDisegno() {
    QPalette tavolozza;
    for (const Colore& colore : colori) {
        tavolozza.setColor(colore.ruolo, QColor::fromRgba(colore.valore));
    }
    // Disabled text is only ever the prompt's grey; the design has no disabled control.
    tavolozza.setColor(QPalette::Disabled, QPalette::Text, QColor::fromRgba(0xFF757575));
    tavolozza.setColor(QPalette::Disabled, QPalette::ButtonText, QColor::fromRgba(0xFF757575));
    tavolozza.setColor(QPalette::Disabled, QPalette::WindowText, QColor::fromRgba(0xFFBDBDBD));
    return tavolozza;
}

} // namespace vantrelo
