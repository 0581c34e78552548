#!/usr/bin/python3
# Parses an HTML file as HTML5 in html5lib's strict mode (any parse error is a
# failure, status 1 with the error) and prints what the report tests look at,
# as JSON: the number of <script> elements, the <html lang>, the cells of the
# table with class "map" (rows of texts) and the whole text of the body.
import json
import sys

import html5lib

with open(sys.argv[1], "rb") as f:
    data = f.read()
try:
    doc = html5lib.HTMLParser(strict=True, namespaceHTMLElements=False).parse(data)
except Exception as e:  # html5lib.html5parser.ParseError and encoding errors
    print("not well-formed HTML5: %s" % e, file=sys.stderr)
    sys.exit(1)

def text(el):
    return "".join(el.itertext()).strip()

out = {"scripts": len(doc.findall(".//script")), "lang": doc.get("lang"), "map": []}
for table in doc.iter("table"):
    if table.get("class") == "map":
        for tr in table.iter("tr"):
            cells = [text(td) for td in tr.findall("td")]
            if cells:
                out["map"].append(cells)
body = doc.find("body")
out["text"] = text(body) if body is not None else ""
print(json.dumps(out, ensure_ascii=False))
