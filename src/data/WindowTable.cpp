/*
 * Builds one WindowRecord from a table entry, keeping only the keys of the button object and
 * refusing unknown texture formats.
 */
#include "data/WindowTable.h"

namespace dl {

WindowRecord readWindow(const RecordReader& r) {
    WindowRecord w{r.integer("id"),      r.text("name"),         r.text("jsonfile"),
                   r.flag("enableBack"), r.child("btns").keys(), {}};
    // An absent format stays empty, which is distinct from an explicit "AUTO".
    if (auto f = r.optText("PixelFormat")) {
        if (*f == "AUTO")
            w.format = PixelFormat::Auto;
        else if (*f == "RGB5A1")
            w.format = PixelFormat::RGB5A1;
        else if (*f == "RGBA4444")
            w.format = PixelFormat::RGBA4444;
        else
            r.fail("PixelFormat", "unknown format \"" + *f + "\"");
    }
    return w;
}

} // namespace dl
