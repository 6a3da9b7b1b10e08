# Reads each JSON file named on the command line with python's json module and prints it back,
# one compact ASCII-only line per file, for the JsonKit peer tests.
import json
import sys

for path in sys.argv[1:]:
    with open(path, encoding="utf-8") as f:
        value = json.load(f)
    print(json.dumps(value, ensure_ascii=True))
