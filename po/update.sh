#!/usr/bin/env bash
# Extracts zumora-cli's messages into po/zumora-cli.pot and merges them into each translation
# (po/*.po), whose new or changed entries then want translating. Run after changing a message.
set -euo pipefail
cd "$(dirname "$0")/.."
xgettext --from-code=UTF-8 --language=C++ --keyword=_ --keyword=N_ --add-comments=TRANSLATORS \
  --package-name=zumora-cli --msgid-bugs-address= --no-wrap \
  --files-from=po/POTFILES --output=po/zumora-cli.pot
for po in po/*.po; do
  msgmerge --quiet --update --backup=none --no-wrap "$po" po/zumora-cli.pot
done
