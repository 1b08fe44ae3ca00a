<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Browse for the output folder</source>
        <translation>Wybierz katalog wyjściowy</translation>
    </message>
    <message>
        <source>Conversion progress</source>
        <translation>Postęp konwersji</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The name screen readers give the tab control: its two tabs, &quot;GIF Files&quot; and &quot;Conversion Options&quot;.</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>More toolbar buttons</source>
        <translation>Więcej przycisków paska narzędzi</translation>
    </message>
</context>
<context>
    <name>AddFiles</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <extracomment>The title of the open-file dialog.</extracomment>
        <translation>Dodaj pliki – przytrzymaj Ctrl, aby zaznaczyć kilka plików</translation>
    </message>
    <message>
        <source>GIF Files</source>
        <extracomment>A kind of file the open-file dialog shows.</extracomment>
        <translation>Pliki GIF</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>A kind of file the open-file dialog shows: every picture the converter reads.</extracomment>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>was not added because it has bad characters in the filename.</source>
        <extracomment>Follows the file&apos;s path, which stands on the line above.</extracomment>
        <translation>nie został dodany, ponieważ nazwa pliku zawiera niedozwolone znaki.</translation>
    </message>
</context>
<context>
    <name>AddFolder</name>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <extracomment>The box that asks which files of a folder tree to add. The examples * txt doc are what the user types.</extracomment>
        <translation>Podaj rozszerzenie plików do wczytania:

(* – wszystkie pliki, txt – wszystkie pliki txt, doc – wszystkie pliki doc itd.)</translation>
    </message>
    <message>
        <source>No files were found in %1</source>
        <extracomment>After Add Folder found no file at all; %1 is the folder.</extracomment>
        <translation>W katalogu %1 nie znaleziono żadnych plików</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the last of several file endings</comment>
        <extracomment>%1 is a list of file endings the user typed, as &quot;.gif, .png&quot;, %2 the last one, as &quot;.jpg&quot;.</extracomment>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>No files ending in %1 were found in %2</source>
        <extracomment>After Add Folder found no file with the endings the user typed; %1 is the endings, as &quot;.gif&quot; or &quot;.gif or .png&quot;, %2 the folder.</extracomment>
        <translation>W katalogu %2 nie znaleziono plików z rozszerzeniem %1</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>%1at line %2</source>
        <extracomment>%1 is where the failure happened, as &quot;in Glimmerpress11/7/2013.Form1.Start &quot; (kept as it is; it ends with a blank), %2 the number of the step that failed.</extracomment>
        <translation>%1w wierszu %2</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <extracomment>%1 is the support address.</extracomment>
        <translation>Wyślij zrzut ekranu tego komunikatu pocztą e-mail na adres %1</translation>
    </message>
    <message>
        <source>Application Error</source>
        <extracomment>The title of the message that reports an unexpected failure.</extracomment>
        <translation>Błąd aplikacji</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Drag and drop GIF files here. Drag files up and down to change order.</source>
        <extracomment>The caption above the list of files to convert.</extracomment>
        <translation>Przeciągnij tu pliki GIF. Przeciągaj je w górę lub w dół, aby zmienić kolejność.</translation>
    </message>
</context>
<context>
    <name>FolderPicker</name>
    <message>
        <source>Please select folder:</source>
        <extracomment>The title of the folder chooser.</extracomment>
        <translation>Wybierz katalog:</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Add Files</source>
        <translation>&amp;Dodaj pliki</translation>
    </message>
    <message>
        <source>Add &amp;Folder</source>
        <translation>Dodaj k&amp;atalog</translation>
    </message>
    <message>
        <source>Clear &amp;Selected Files</source>
        <translation>Usuń &amp;zaznaczone pliki z listy</translation>
    </message>
    <message>
        <source>&amp;Clear All Files</source>
        <translation>Usuń &amp;wszystkie pliki z listy</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Show Options Tab</source>
        <translation>Pokaż kartę &amp;Opcje</translation>
    </message>
    <message>
        <source>Show &amp;Files Tab</source>
        <translation>Pokaż kartę &amp;Pliki</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Load Sample/Example Files To Test With</source>
        <translation>&amp;Wczytaj przykładowe pliki do wypróbowania</translation>
    </message>
    <message>
        <source>Tarnwick &amp;FAQ</source>
        <extracomment>Tarnwick is the maker&apos;s name; FAQ: the page of frequently asked questions on its web site.</extracomment>
        <translation>&amp;FAQ firmy Tarnwick</translation>
    </message>
    <message>
        <source>&amp;Watch Old Demo Video</source>
        <translation>&amp;Obejrzyj stary film demonstracyjny</translation>
    </message>
    <message>
        <source>&amp;Additional Help</source>
        <extracomment>Shows how to contact the maker.</extracomment>
        <translation>&amp;Dodatkowa pomoc</translation>
    </message>
    <message>
        <source>&amp;Go To Tarnwick.example For More Apps</source>
        <extracomment>Opens the maker&apos;s web site, Tarnwick.example (kept as it is), which offers more programs.</extracomment>
        <translation>&amp;Przejdź do Tarnwick.example po więcej aplikacji</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Questions? Please contact Team Tarnwick at %1</source>
        <extracomment>%1 is the address of the maker&apos;s contact page; Tarnwick is the maker&apos;s name.</extracomment>
        <translation>Pytania? Skontaktuj się z zespołem Tarnwick: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Largest picture</source>
        <extracomment>A slide size: the size of the largest picture of the movie.</extracomment>
        <translation>Największy obraz</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A slide size in pixels: width x height.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Many To One vs. One To One</source>
        <extracomment>The frame around the choice of mode: all files into one movie, or one movie per file.</extracomment>
        <translation>Wiele do jednego czy jeden do jednego</translation>
    </message>
    <message>
        <source>Convert many GIF files to one animated SWF file (many to one)</source>
        <translation>Konwertuj wiele plików GIF do jednego animowanego pliku SWF (wiele do jednego)</translation>
    </message>
    <message>
        <source>Delay between images (in seconds):</source>
        <translation>Odstęp między obrazami (w sekundach):</translation>
    </message>
    <message>
        <source>Convert each GIF file into a SWF file (one to one)</source>
        <translation>Konwertuj każdy plik GIF do osobnego pliku SWF (jeden do jednego)</translation>
    </message>
    <message>
        <source>Save Results To This Folder</source>
        <translation>Zapisz wyniki w tym katalogu</translation>
    </message>
    <message>
        <source>Download &quot;Flash Movie Player&quot; To View SWF File Results</source>
        <translation>Pobierz „Flash Movie Player”, aby obejrzeć pliki SWF</translation>
    </message>
    <message>
        <source>If an output file exists:</source>
        <translation>Jeśli plik wyjściowy istnieje:</translation>
    </message>
    <message>
        <source>Replace it</source>
        <extracomment>What to do with an output file that exists already; &quot;Keep both&quot; saves the new movie under a new name.</extracomment>
        <translation>Zastąp go</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Zachowaj oba</translation>
    </message>
    <message>
        <source>Skip the file</source>
        <translation>Pomiń plik</translation>
    </message>
    <message>
        <source>Slide size (many to one):</source>
        <translation>Rozmiar slajdu (wiele do jednego):</translation>
    </message>
    <message>
        <source>Must be numeric entry.</source>
        <extracomment>Shown when the delay box is left with a text that is not a number.</extracomment>
        <translation>Wartość musi być liczbą.</translation>
    </message>
    <message>
        <source>Play the slideshow once, then stop (many to one)</source>
        <extracomment>A check box: the movie of many pictures stops on its last picture instead of starting over.</extracomment>
        <translation>Odtwórz pokaz slajdów raz, potem zatrzymaj (wiele do jednego)</translation>
    </message>
    <message>
        <source>Movie name:</source>
        <extracomment>The label of the many-to-one movie&apos;s name (without &quot;.swf&quot;).</extracomment>
        <translation>Nazwa animacji:</translation>
    </message>
</context>
<context>
    <name>OutputFolder</name>
    <message>
        <source>The output folder %1 does not exist.</source>
        <translation>Katalog wyjściowy %1 nie istnieje.</translation>
    </message>
    <message>
        <source>Create it?</source>
        <extracomment>Asked after the output folder was found missing; the answers are Yes and No.</extracomment>
        <translation>Czy go utworzyć?</translation>
    </message>
    <message>
        <source>Could not create the output folder %1: %2</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można utworzyć katalogu wyjściowego %1: %2</translation>
    </message>
    <message>
        <source>Cannot write to the output folder %1: %2</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można zapisywać w katalogu wyjściowym %1: %2</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%L1 of %L2</source>
        <extracomment>On the progress bar: the file being converted, of how many.</extracomment>
        <translation>%L1 z %L2</translation>
    </message>
    <message>
        <source>, %1</source>
        <extracomment>On the progress bar, after the count: the time left.</extracomment>
        <translation>, %1</translation>
    </message>
    <message>
        <source>about %L1 s left</source>
        <extracomment>The time a conversion still needs, in seconds.</extracomment>
        <translation>pozostało ok. %L1 s</translation>
    </message>
    <message>
        <source>about %L1 min left</source>
        <extracomment>The time a conversion still needs, in minutes.</extracomment>
        <translation>pozostało ok. %L1 min</translation>
    </message>
    <message>
        <source>about %L1 h %L2 min left</source>
        <extracomment>The time a conversion still needs, in hours and minutes.</extracomment>
        <translation>pozostało ok. %L1 godz. %L2 min</translation>
    </message>
    <message numerus="yes">
        <source>Making one movie of %Ln files</source>
        <translation>
            <numerusform>Tworzenie jednego filmu z %Ln pliku</numerusform>
            <numerusform>Tworzenie jednego filmu z %Ln plików</numerusform>
            <numerusform>Tworzenie jednego filmu z %Ln plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln slides</source>
        <extracomment>On the progress bar while one movie is made: the inputs done, of how many.</extracomment>
        <translation>
            <numerusform>%L1 z %Ln slajdu</numerusform>
            <numerusform>%L1 z %Ln slajdów</numerusform>
            <numerusform>%L1 z %Ln slajdów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunMessages</name>
    <message>
        <source>as %1</source>
        <extracomment>Beside a file in the final message: the name its movie was saved as.</extracomment>
        <translation>jako %1</translation>
    </message>
    <message>
        <source>%1 exists</source>
        <extracomment>Beside a file in the final message: the output file that made the run skip it.</extracomment>
        <translation>%1 istnieje</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A file&apos;s path and a note about it: why it failed, the name it was saved as.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were saved under a new name, since theirs was taken:</source>
        <extracomment>Heads the list of files whose output file got a number, as &quot;back-2.swf&quot;.</extracomment>
        <translation>
            <numerusform>%Ln plik zapisano pod nową nazwą, bo jego nazwa była zajęta:</numerusform>
            <numerusform>%Ln pliki zapisano pod nowymi nazwami, bo ich nazwy były zajęte:</numerusform>
            <numerusform>%Ln plików zapisano pod nowymi nazwami, bo ich nazwy były zajęte:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were skipped, since their output exists:</source>
        <extracomment>Heads the list of files not converted, as the user chose for output files that exist.</extracomment>
        <translation>
            <numerusform>%Ln plik pominięto, bo jego plik wyjściowy istnieje:</numerusform>
            <numerusform>%Ln pliki pominięto, bo ich pliki wyjściowe istnieją:</numerusform>
            <numerusform>%Ln plików pominięto, bo ich pliki wyjściowe istnieją:</numerusform>
        </translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Nie dodano żadnych plików.</translation>
    </message>
    <message>
        <source>Done.</source>
        <extracomment>The first line of the message that ends a conversion that succeeded.</extracomment>
        <translation>Gotowe.</translation>
    </message>
    <message>
        <source>SWF file created: %1</source>
        <translation>Utworzono plik SWF: %1</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln files could not be read and were left out:</source>
        <extracomment>%1 files left out of the movie, of %n the movie was to hold.</extracomment>
        <translation>
            <numerusform>Pliki, których nie można odczytać i które pominięto (%L1 z %Ln):</numerusform>
            <numerusform>Pliki, których nie można odczytać i które pominięto (%L1 z %Ln):</numerusform>
            <numerusform>Pliki, których nie można odczytać i które pominięto (%L1 z %Ln):</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was there already and is kept.</source>
        <extracomment>%1 is the path of a movie from an earlier run, which this run did not replace.</extracomment>
        <translation>Plik %1 już istniał i został zachowany.</translation>
    </message>
    <message>
        <source>Output SWF files are located in %1</source>
        <translation>Pliki SWF znajdują się w %1</translation>
    </message>
    <message>
        <source>Conversion failed.</source>
        <translation>Konwersja nie powiodła się.</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln files could not be read:</source>
        <translation>
            <numerusform>Pliki, których nie można odczytać (%L1 z %Ln):</numerusform>
            <numerusform>Pliki, których nie można odczytać (%L1 z %Ln):</numerusform>
            <numerusform>Pliki, których nie można odczytać (%L1 z %Ln):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln files could not be converted:</source>
        <translation>
            <numerusform>Pliki, których nie udało się przekonwertować (%L1 z %Ln):</numerusform>
            <numerusform>Pliki, których nie udało się przekonwertować (%L1 z %Ln):</numerusform>
            <numerusform>Pliki, których nie udało się przekonwertować (%L1 z %Ln):</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped.</source>
        <extracomment>The first line of the message that ends a conversion the user stopped.</extracomment>
        <translation>Zatrzymano.</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln files were converted before the stop.</source>
        <translation>
            <numerusform>Przed zatrzymaniem przekonwertowano %L1 z %Ln pliku.</numerusform>
            <numerusform>Przed zatrzymaniem przekonwertowano %L1 z %Ln plików.</numerusform>
            <numerusform>Przed zatrzymaniem przekonwertowano %L1 z %Ln plików.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files could not be converted:</source>
        <translation>
            <numerusform>Nie udało się przekonwertować %Ln pliku:</numerusform>
            <numerusform>Nie udało się przekonwertować %Ln plików:</numerusform>
            <numerusform>Nie udało się przekonwertować %Ln plików:</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing converted.</source>
        <translation>Niczego nie przekonwertowano.</translation>
    </message>
    <message>
        <source>%1 exists already, and existing output files are to be skipped.</source>
        <extracomment>%1 is the movie&apos;s path; the user chose to skip output files that exist.</extracomment>
        <translation>Plik %1 już istnieje, a istniejące pliki wyjściowe mają być pomijane.</translation>
    </message>
    <message>
        <source>Could not start %1</source>
        <extracomment>%1 is the converter&apos;s path.</extracomment>
        <translation>Nie można uruchomić %1</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <extracomment>%1 is the converter&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można uruchomić %1: %2</translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <extracomment>%1 is the converter&apos;s name, gif2swf.</extracomment>
        <translation>Program %1 uległ awarii</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <extracomment>The last line of a list of files cut short.</extracomment>
        <translation>
            <numerusform>i %Ln inny</numerusform>
            <numerusform>i %Ln inne</numerusform>
            <numerusform>i %Ln innych</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <extracomment>After the link in the final message was clicked and the desktop could not show the movie&apos;s folder; %1 is the folder.</extracomment>
        <translation>Nie można otworzyć katalogu %1.</translation>
    </message>
    <message>
        <source>The delay must be a number of seconds from %1 to %2, for example %3.</source>
        <extracomment>Why a many-to-one conversion failed: the delay box holds no usable number. %1 and %2 are the shortest and longest delay, %3 an example, each as the user&apos;s language writes numbers.</extracomment>
        <translation>Odstęp musi być liczbą sekund od %1 do %2, na przykład %3.</translation>
    </message>
    <message>
        <source>The movie name &quot;%1&quot; cannot be a file name: it must not be empty, hold any of \ / : * ? &quot; &lt; &gt; |, end in a dot or a blank, or be a device name such as CON.</source>
        <extracomment>%1 is the movie name as typed on the options tab.</extracomment>
        <translation>Nazwa animacji &quot;%1&quot; nie może być nazwą pliku: nie może być pusta, zawierać żadnego ze znaków \ / : * ? &quot; &lt; &gt; |, kończyć się kropką ani spacją, ani być nazwą urządzenia, taką jak CON.</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <extracomment>A failure&apos;s description in the error report, as the system words it.</extracomment>
        <translation>Nieprawidłowe wywołanie procedury lub argument</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <extracomment>A failure&apos;s description in the error report, as the system words it.</extracomment>
        <translation>Dzielenie przez zero</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <extracomment>A failure&apos;s description in the error report, as the system words it.</extracomment>
        <translation>Indeks poza zakresem</translation>
    </message>
</context>
<context>
    <name>Samples</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Czy otworzyć katalog z tymi przykładowymi plikami (aby obejrzeć je przed rozpoczęciem pracy)?</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Hide this at next startup</source>
        <translation>Nie pokazuj przy następnym starcie</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <source>GIF Files</source>
        <translation>Pliki GIF</translation>
    </message>
    <message>
        <source>Conversion Options</source>
        <translation>Opcje konwersji</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Add Files</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Dodaj katalog</translation>
    </message>
    <message>
        <source>Clear List</source>
        <extracomment>Removes every file from the list.</extracomment>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Rozpocznij konwersję</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Shown only while files are being converted: stops the conversion.</extracomment>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Standard</source>
        <extracomment>The toolbar&apos;s name, which screen readers read.</extracomment>
        <translation>Standardowy</translation>
    </message>
</context>
</TS>
