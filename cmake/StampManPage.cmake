# cmake -DIN=page.1 -DOUT=out.1 -DVERSION=x.y.z -DDATE=yyyy-mm-dd -P StampManPage.cmake
# Copies a manual page, writing the release's version and date into its
# .TH line.
file(READ "${IN}" text)
string(REGEX REPLACE "(\\.TH [A-Z0-9]+ 1) \"[^\"]*\" \"Glimmerpress [^\"]*\""
  "\\1 \"${DATE}\" \"Glimmerpress ${VERSION}\"" text "${text}")
file(WRITE "${OUT}" "${text}")
