# The stroked font, converted from Debian's hershey-fonts-data (Simplex Roman).
set(VELMO_HERSHEY_FONT /usr/share/hershey-fonts/futural.jhf CACHE FILEPATH "Hershey font (.jhf) of the stroked font")

add_custom_command(
  OUTPUT ${generated}/stroked_font.cpp
  COMMAND jhf2cpp ${VELMO_HERSHEY_FONT} ${generated}/stroked_font.cpp
  DEPENDS jhf2cpp ${VELMO_HERSHEY_FONT}
  COMMENT "Converting ${VELMO_HERSHEY_FONT}")

list(APPEND font_sources ${generated}/stroked_font.cpp)
