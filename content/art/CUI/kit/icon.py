"""Every icon of the kit as CUI/kit/icon/NAME.png, 96 x 96 (shown at 48 px with scale 0.5)."""

import sys

from icons import ICONS, icon_document
from svg import write

for name in ICONS:
    write(sys.argv[1] if len(sys.argv) > 1 else 'out', f'CUI/kit/icon/{name}', icon_document(name))
