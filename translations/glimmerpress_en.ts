<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Progress</name>
    <message numerus="yes">
        <source>Making one movie of %Ln files</source>
        <translation>
            <numerusform>Making one movie of %Ln file</numerusform>
            <numerusform>Making one movie of %Ln files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln slides</source>
        <extracomment>On the progress bar while one movie is made: the inputs done, of how many.</extracomment>
        <translation>
            <numerusform>%L1 of %Ln slide</numerusform>
            <numerusform>%L1 of %Ln slides</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunMessages</name>
    <message numerus="yes">
        <source>%Ln files were saved under a new name, since theirs was taken:</source>
        <extracomment>Heads the list of files whose output file got a number, as &quot;back-2.swf&quot;.</extracomment>
        <translation>
            <numerusform>%Ln file was saved under a new name, since theirs was taken:</numerusform>
            <numerusform>%Ln files were saved under a new name, since theirs was taken:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were skipped, since their output exists:</source>
        <extracomment>Heads the list of files not converted, as the user chose for output files that exist.</extracomment>
        <translation>
            <numerusform>%Ln file was skipped, since their output exists:</numerusform>
            <numerusform>%Ln files were skipped, since their output exists:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln files could not be read and were left out:</source>
        <extracomment>%1 files left out of the movie, of %n the movie was to hold.</extracomment>
        <translation>
            <numerusform>%L1 of %Ln file could not be read and was left out:</numerusform>
            <numerusform>%L1 of %Ln files could not be read and were left out:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln files could not be read:</source>
        <translation>
            <numerusform>%L1 of %Ln file could not be read:</numerusform>
            <numerusform>%L1 of %Ln files could not be read:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln files could not be converted:</source>
        <translation>
            <numerusform>%L1 of %Ln file could not be converted:</numerusform>
            <numerusform>%L1 of %Ln files could not be converted:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln files were converted before the stop.</source>
        <translation>
            <numerusform>%L1 of %Ln file was converted before the stop.</numerusform>
            <numerusform>%L1 of %Ln files were converted before the stop.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files could not be converted:</source>
        <translation>
            <numerusform>%Ln file could not be converted:</numerusform>
            <numerusform>%Ln files could not be converted:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <extracomment>The last line of a list of files cut short.</extracomment>
        <translation>
            <numerusform>and %Ln more</numerusform>
            <numerusform>and %Ln more</numerusform>
        </translation>
    </message>
</context>
</TS>
