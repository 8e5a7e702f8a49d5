# Makes the German manual from the English one: the German introduction takes
# the place of the English one, and the page says it is German. Run in script
# mode with -DENGLISH=, -DINTRODUCTION= and -DOUTPUT=.
file(READ ${ENGLISH} page)
file(READ ${INTRODUCTION} introduction)
string(FIND "${page}" "<!-- introduction -->" begin)
string(FIND "${page}" "<!-- /introduction -->" end)
if(begin EQUAL -1 OR end EQUAL -1)
  message(FATAL_ERROR "${ENGLISH} has no marked introduction")
endif()
string(SUBSTRING "${page}" 0 ${begin} head)
string(SUBSTRING "${page}" ${end} -1 tail)
string(REPLACE "<html lang=\"en\">" "<html lang=\"de\">" head "${head}")
string(REPLACE "<title>Folivo manual</title>" "<title>Folivo-Handbuch</title>" head "${head}")
string(REPLACE "<h1 id=\"start\">Folivo manual</h1>" "<h1 id=\"start\">Folivo-Handbuch</h1>" head "${head}")
file(WRITE ${OUTPUT} "${head}<!-- introduction -->\n${introduction}${tail}")
