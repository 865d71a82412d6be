# Writes the desktop entry ${entry} from ${template}, for the program at ${program}.

# A value of the entry keeps its backslashes only when they are doubled.
string(REPLACE "\\" "\\\\" TAVOMI_TRY_EXEC "${program}")
set(TAVOMI_EXEC "${program}")
if(NOT program MATCHES "^[-A-Za-z0-9_./+]+$")
  # Quoted as a command line, then as a value.
  string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" TAVOMI_EXEC "${program}")
  string(REPLACE "\\" "\\\\" TAVOMI_EXEC "\"${TAVOMI_EXEC}\"")
endif()
configure_file(${template} ${entry} @ONLY)
