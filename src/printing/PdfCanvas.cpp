/*
 * Records drawing calls onto the pages of a cairo PDF surface and writes whole documents.
 * PdfCanvas turns each Canvas call into cairo path, fill and stroke calls, in canvas pixels scaled
 * to points. It shares the pen, brush and font fields of Canvas, and its text is measured and
 * drawn with the same CairoTextMetrics faces. WritePdf sizes each surface page and replays one
 * recorded page onto a fresh PdfCanvas. It then finishes the surface, streaming the bytes through
 * WriteToStream, and reports the first cairo error.
 */
#include "printing/PdfCanvas.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "model/AtomicFile.h"
#include "model/Error.h"

namespace vorla {

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kScreenPpi = 96;  // dash lengths are given in screen pixels
// Pattern lengths in screen pixels; at 600 dpi one screen pixel is 600 / 96 = 6.25 canvas pixels,
// so a thin dash is 50 and its gap 37.5.
constexpr double kDash = 8, kGap = 6, kDot = 2;

// The cairo write callback; `closure` is the std::ostream given to WritePdf. A failed stream
// becomes a write error, which cairo keeps in the surface status that WritePdf checks after
// finishing.
cairo_status_t WriteToStream(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::ostream*>(closure);
    out->write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(length));
    return *out ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// Letter paper at 600 dpi: 612 / 72 * 600 = 5100 and 792 points give 6600, the PrinterPage
// defaults.
int DotsOfPoints(double points) {
    return static_cast<int>(std::lround(points / kPointsPerInch * kPdfDotsPerInch));
}

}  // namespace

// The matrix is reset and scaled so that one canvas pixel is 72 / dpi points, 0.12 point at 600
// dpi. Hinting is turned off so that drawn glyphs keep the unhinted widths the metrics measure.
PdfCanvas::PdfCanvas(cairo_t* cr, int dotsPerInch, const CairoTextMetrics& metrics)
    : Canvas(metrics), cr_(cr), dpi_(dotsPerInch), metrics_(&metrics) {
    cairo_identity_matrix(cr_);
    cairo_scale(cr_, kPointsPerInch / dpi_, kPointsPerInch / dpi_);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr_, o);
    cairo_font_options_destroy(o);
}

// Color keeps red in the low byte, then green, then blue, so 0x0000FF gives pure red.
void PdfCanvas::SetColor(Color c) {
    cairo_set_source_rgb(cr_, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                         ((c >> 16) & 0xFF) / 255.0);
}

// The pen is at least one canvas pixel wide. The dash is set on every call, so a solid pen never
// inherits the pattern of an earlier dashed one.
bool PdfCanvas::SetPen() {
    if (penStyle == kPenClear) return false;
    const double width = std::max(1, penWidth);
    cairo_set_line_width(cr_, width);
    // Wide pens end and join round, as geometric printer pens do.
    cairo_set_line_cap(cr_, width > 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr_, width > 1 ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    // Pattern lengths are screen pixels, never shorter than the pen is wide.
    const double u = std::max(dpi_ / kScreenPpi, width);
    const double dash[] = {kDash * u, kGap * u};
    const double dot[] = {kDot * u, kDot * u};
    const double dashDot[] = {kDash * u, kGap * u / 2, kDot * u, kGap * u / 2};
    const double dashDotDot[] = {kDash * u, kGap * u / 2, kDot * u, kGap * u / 2, kDot * u,
                                 kGap * u / 2};
    switch (penStyle) {
        case kPenDash: cairo_set_dash(cr_, dash, 2, 0); break;
        case kPenDot: cairo_set_dash(cr_, dot, 2, 0); break;
        case kPenDashDot: cairo_set_dash(cr_, dashDot, 4, 0); break;
        case kPenDashDotDot: cairo_set_dash(cr_, dashDotDot, 6, 0); break;
        default: cairo_set_dash(cr_, nullptr, 0, 0); break;
    }
    SetColor(penColor);
    return true;
}

// The fill goes first so the outline lies on top of it. The preserve calls keep the path for the
// stroke, and the final new_path leaves the next shape starting empty.
void PdfCanvas::FillAndStroke() {
    if (!brushHollow) {
        SetColor(brushColor);
        cairo_fill_preserve(cr_);
    }
    if (SetPen()) cairo_stroke_preserve(cr_);
    cairo_new_path(cr_);
}

void PdfCanvas::Line(int x1, int y1, int x2, int y2) {
    if (!SetPen()) return;
    cairo_new_path(cr_);
    cairo_move_to(cr_, x1, y1);
    cairo_line_to(cr_, x2, y2);
    cairo_stroke(cr_);
}

void PdfCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    cairo_new_path(cr_);
    // Corners may come in any order; the rectangle is normalised to its top-left corner and
    // positive sides.
    cairo_rectangle(cr_, std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
    FillAndStroke();
}

void PdfCanvas::FillRect(int x1, int y1, int x2, int y2) {
    cairo_new_path(cr_);
    cairo_rectangle(cr_, std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
    SetColor(brushColor);
    cairo_fill(cr_);
}

void PdfCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const double rx = std::abs(x2 - x1) / 2.0, ry = std::abs(y2 - y1) / 2.0;
    // A shape with no width or no height draws nothing, not even its outline.
    if (rx <= 0 || ry <= 0) return;
    cairo_new_path(cr_);
    cairo_save(cr_);
    cairo_translate(cr_, (x1 + x2) / 2.0, (y1 + y2) / 2.0);
    // The unit circle is stretched into the ellipse, so a single arc gives both radii.
    cairo_scale(cr_, rx, ry);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr_);  // the pen keeps its width however the ellipse is shaped
    FillAndStroke();
}

void PdfCanvas::Polyline(const std::vector<PixelPoint>& points) {
    // At least two points are needed, and a clear pen draws nothing.
    if (points.size() < 2 || !SetPen()) return;
    cairo_new_path(cr_);
    cairo_move_to(cr_, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr_, points[i].x, points[i].y);
    cairo_stroke(cr_);
}

void PdfCanvas::Polygon(const std::vector<PixelPoint>& points) {
    if (points.empty()) return;
    cairo_new_path(cr_);
    cairo_move_to(cr_, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr_, points[i].x, points[i].y);
    cairo_close_path(cr_);
    FillAndStroke();
}

// `y` is the top of the character cell. The baseline goes one ascent below it, and the em size is
// the one that makes the cell `fontHeight` high. For example, a 120-pixel cell on a face whose
// cell is 1.2 em gives em = 100, and an ascent of 0.9 em puts the baseline 90 pixels down.
void PdfCanvas::TextOut(int x, int y, const std::string& text) {
    if (text.empty()) return;
    const double em = metrics_->EmSize(fontName, std::max(1, fontHeight));
    const double ascent = metrics_->Extents(fontName).Ascent * em;
    cairo_save(cr_);
    cairo_set_font_face(cr_, metrics_->Face(fontName));
    cairo_set_font_size(cr_, em);
    SetColor(fontColor);
    cairo_translate(cr_, x, y);
    // Cairo's y axis points down, so the angle is negated to turn the text counterclockwise on the
    // page, about the cell's top-left corner.
    if (fontAngle != 0) cairo_rotate(cr_, -fontAngle * std::numbers::pi / 180);
    cairo_move_to(cr_, 0, ascent);
    // The text passes through DisplayText, so cairo is given UTF-8 even for Windows-1252 bytes.
    cairo_show_text(cr_, DisplayText(text).c_str());
    cairo_restore(cr_);
}

void PdfCanvas::SetPixel(int x, int y, Color color) {
    cairo_new_path(cr_);
    // One canvas pixel is a filled square, 0.12 point wide at 600 dpi.
    cairo_rectangle(cr_, x, y, 1, 1);
    SetColor(color);
    cairo_fill(cr_);
}

void PdfCanvas::SetClipRect(int left, int top, int right, int bottom) {
    // cairo_clip intersects with the clip already set, so the old clip is removed first to make
    // the new rectangle replace it.
    cairo_reset_clip(cr_);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, std::min(left, right), std::min(top, bottom), std::abs(right - left),
                    std::abs(bottom - top));
    cairo_clip(cr_);
}

void PdfCanvas::ResetClip() { cairo_reset_clip(cr_); }

void WritePdf(std::ostream& out, const std::vector<PdfPage>& pages, const std::string& title,
              const CairoTextMetrics& metrics) {
    // With no pages, the surface is created at the PdfPage default, Letter size.
    const PdfPage first = pages.empty() ? PdfPage{} : pages.front();
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_pdf_surface_create_for_stream(WriteToStream, &out, first.WidthPoints,
                                            first.HeightPoints),
        cairo_surface_destroy);
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE,
                                   DisplayText(title).c_str());
    // The fixed creator name is written into the document information.
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "VORLA");
    cairo_status_t drawn = CAIRO_STATUS_SUCCESS;
    {
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()),
                                                                     cairo_destroy);
        for (const PdfPage& p : pages) {
            // Each page's paper is set before anything is drawn on it, so pages of mixed sizes or
            // orientations each get their own size.
            cairo_pdf_surface_set_size(surface.get(), p.WidthPoints, p.HeightPoints);
            if (p.Page != nullptr) {
                // A new canvas per page resets the matrix and font options on the shared context.
                PdfCanvas canvas(cr.get(), kPdfDotsPerInch, metrics);
                // The paper is given in 600-dpi dots, 5100 by 6600 for Letter, and the recorded
                // page is replayed stretched onto it.
                const PixelRect paper{0, 0, DotsOfPoints(p.WidthPoints), DotsOfPoints(p.HeightPoints)};
                ReplayPage(*p.Page, canvas, paper);
                // A clip left by the replay would otherwise cut into the next page.
                cairo_reset_clip(cr.get());
            }
            cairo_show_page(cr.get());
        }
        // The context's status is read before the context is destroyed, while it can still be
        // queried.
        drawn = cairo_status(cr.get());
    }
    // Finishing the surface flushes the remaining bytes through WriteToStream. Only after that is
    // the surface status final.
    cairo_surface_finish(surface.get());
    const cairo_status_t written = cairo_surface_status(surface.get());
    // A drawing error is reported in preference to a write error.
    const cairo_status_t status = drawn != CAIRO_STATUS_SUCCESS ? drawn : written;
    if (status != CAIRO_STATUS_SUCCESS)
        ReportError(std::string("Error writing the PDF: ") + cairo_status_to_string(status));
}

void WritePdfFile(const std::string& name, const std::vector<PdfPage>& pages,
                  const std::string& title, const CairoTextMetrics& metrics) {
    // The whole document is produced into the stream that WriteFileAtomically supplies for the
    // named file.
    WriteFileAtomically(name, [&](std::ostream& out) { WritePdf(out, pages, title, metrics); });
}

}  // namespace vorla
