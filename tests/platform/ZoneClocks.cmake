# Writes the clocks that each name of the tz database keeps from 2026 to 2040, as zdump lists them, for the test
# of the Windows zone table, which reads them under Wine.
# Usage: cmake -DTZDATA=tzdata.zi -DZDUMP=zdump -DOUTPUT=ZoneClocks.txt -P this
file(STRINGS "${TZDATA}" lines REGEX "^[ZL] ")
# A zone's line is "Z NAME ...", a link's "L ZONE NAME".
list(TRANSFORM lines REPLACE "^(Z|L [^ ]+) ([^ ]+).*" "\\2" OUTPUT_VARIABLE names)
if(NOT names)
  message(FATAL_ERROR "No zones in ${TZDATA}")
endif()
cmake_path(GET TZDATA PARENT_PATH tzdir)
set(ENV{TZDIR} "${tzdir}")
execute_process(COMMAND "${ZDUMP}" -i -c 2026,2040 ${names} OUTPUT_FILE "${OUTPUT}" COMMAND_ERROR_IS_FATAL ANY)
