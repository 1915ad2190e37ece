# Prints FILE:LINE for every QML `Text` element that does not set `textFormat: Text.PlainText`.
# A Text left to guess its format renders markup, and an <img> in a name from the server or
# the user would then fetch whatever address it names.
#   awk -f scripts/plain-text.awk FILE.qml...
FNR == 1 { depth = 0; top = 0; pending = 0; incomment = 0 }
{
  line = $0; n = length(line); i = 1
  while (i <= n) {
    c = substr(line, i, 1)
    if (incomment) {
      if (substr(line, i, 2) == "*/") { incomment = 0; i += 2 } else i++
      continue
    }
    if (substr(line, i, 2) == "//") break
    if (substr(line, i, 2) == "/*") { incomment = 1; i += 2; continue }
    if (c == "\"" || c == "'") {
      j = i + 1
      while (j <= n && substr(line, j, 1) != c) { if (substr(line, j, 1) == "\\") j++; j++ }
      i = j + 1; continue
    }
    if (c == "{") {
      depth++
      if (pending) { top++; at[top] = depth; from[top] = pending; plain[top] = 0; pending = 0 }
      i++; continue
    }
    if (c == "}") {
      if (top > 0 && at[top] == depth) { if (!plain[top]) print FILENAME ":" from[top]; top-- }
      depth--; i++; continue
    }
    if (c ~ /[A-Za-z_]/) {
      j = i
      while (j <= n && substr(line, j, 1) ~ /[A-Za-z0-9_.]/) j++
      word = substr(line, i, j - i); rest = substr(line, j)
      if (word == "Text" && rest ~ /^[ \t]*\{/) pending = FNR
      if (word == "textFormat" && top > 0 && at[top] == depth && rest ~ /^[ \t]*:/) {
        sub(/;.*/, "", rest)
        if (rest ~ /Text\.PlainText/) plain[top] = 1
      }
      i = j; continue
    }
    i++
  }
}
