<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Browse for the output folder</source>
        <translation>Scegli la cartella di destinazione</translation>
    </message>
    <message>
        <source>Conversion progress</source>
        <translation>Avanzamento della conversione</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The name screen readers give the tab control: its two tabs, &quot;GIF Files&quot; and &quot;Conversion Options&quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>More toolbar buttons</source>
        <translation>Altri pulsanti della barra degli strumenti</translation>
    </message>
</context>
<context>
    <name>AddFiles</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <extracomment>The title of the open-file dialog.</extracomment>
        <translation>Aggiungi file - tieni premuto Ctrl per selezionarne più di uno</translation>
    </message>
    <message>
        <source>GIF Files</source>
        <extracomment>A kind of file the open-file dialog shows.</extracomment>
        <translation>File GIF</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>A kind of file the open-file dialog shows: every picture the converter reads.</extracomment>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>was not added because it has bad characters in the filename.</source>
        <extracomment>Follows the file&apos;s path, which stands on the line above.</extracomment>
        <translation>non è stato aggiunto perché il nome del file contiene caratteri non validi.</translation>
    </message>
</context>
<context>
    <name>AddFolder</name>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <extracomment>The box that asks which files of a folder tree to add. The examples * txt doc are what the user types.</extracomment>
        <translation>Inserisci l&apos;estensione dei file da caricare:

(* per tutti i file, txt per tutti i file txt, doc per tutti i file doc, ecc.)</translation>
    </message>
    <message>
        <source>No files were found in %1</source>
        <extracomment>After Add Folder found no file at all; %1 is the folder.</extracomment>
        <translation>Nessun file trovato in %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the last of several file endings</comment>
        <extracomment>%1 is a list of file endings the user typed, as &quot;.gif, .png&quot;, %2 the last one, as &quot;.jpg&quot;.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>No files ending in %1 were found in %2</source>
        <extracomment>After Add Folder found no file with the endings the user typed; %1 is the endings, as &quot;.gif&quot; or &quot;.gif or .png&quot;, %2 the folder.</extracomment>
        <translation>Nessun file con estensione %1 trovato in %2</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>%1at line %2</source>
        <extracomment>%1 is where the failure happened, as &quot;in Glimmerpress11/7/2013.Form1.Start &quot; (kept as it is; it ends with a blank), %2 the number of the step that failed.</extracomment>
        <translation>%1alla riga %2</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <extracomment>%1 is the support address.</extracomment>
        <translation>Invia una schermata di questo messaggio via email a %1</translation>
    </message>
    <message>
        <source>Application Error</source>
        <extracomment>The title of the message that reports an unexpected failure.</extracomment>
        <translation>Errore dell&apos;applicazione</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Drag and drop GIF files here. Drag files up and down to change order.</source>
        <extracomment>The caption above the list of files to convert.</extracomment>
        <translation>Trascina qui i file GIF. Trascinali in alto o in basso per cambiarne l&apos;ordine.</translation>
    </message>
</context>
<context>
    <name>FolderPicker</name>
    <message>
        <source>Please select folder:</source>
        <extracomment>The title of the folder chooser.</extracomment>
        <translation>Seleziona una cartella:</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Add Files</source>
        <translation>&amp;Aggiungi file</translation>
    </message>
    <message>
        <source>Add &amp;Folder</source>
        <translation>Aggiungi &amp;cartella</translation>
    </message>
    <message>
        <source>Clear &amp;Selected Files</source>
        <translation>Rimuovi i file &amp;selezionati</translation>
    </message>
    <message>
        <source>&amp;Clear All Files</source>
        <translation>Rimuovi &amp;tutti i file</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Show Options Tab</source>
        <translation>Mostra la scheda &amp;Opzioni</translation>
    </message>
    <message>
        <source>Show &amp;Files Tab</source>
        <translation>Mostra la scheda &amp;File</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Load Sample/Example Files To Test With</source>
        <translation>&amp;Carica file di esempio per provare</translation>
    </message>
    <message>
        <source>Tarnwick &amp;FAQ</source>
        <extracomment>Tarnwick is the maker&apos;s name; FAQ: the page of frequently asked questions on its web site.</extracomment>
        <translation>&amp;FAQ di Tarnwick</translation>
    </message>
    <message>
        <source>&amp;Watch Old Demo Video</source>
        <translation>&amp;Guarda il vecchio video dimostrativo</translation>
    </message>
    <message>
        <source>&amp;Additional Help</source>
        <extracomment>Shows how to contact the maker.</extracomment>
        <translation>Aiuto &amp;aggiuntivo</translation>
    </message>
    <message>
        <source>&amp;Go To Tarnwick.example For More Apps</source>
        <extracomment>Opens the maker&apos;s web site, Tarnwick.example (kept as it is), which offers more programs.</extracomment>
        <translation>&amp;Vai su Tarnwick.example per altre applicazioni</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Questions? Please contact Team Tarnwick at %1</source>
        <extracomment>%1 is the address of the maker&apos;s contact page; Tarnwick is the maker&apos;s name.</extracomment>
        <translation>Domande? Contatta il team di Tarnwick all&apos;indirizzo %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Largest picture</source>
        <extracomment>A slide size: the size of the largest picture of the movie.</extracomment>
        <translation>Immagine più grande</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A slide size in pixels: width x height.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Many To One vs. One To One</source>
        <extracomment>The frame around the choice of mode: all files into one movie, or one movie per file.</extracomment>
        <translation>Molti a uno o uno a uno</translation>
    </message>
    <message>
        <source>Convert many GIF files to one animated SWF file (many to one)</source>
        <translation>Converti più file GIF in un unico file SWF animato (molti a uno)</translation>
    </message>
    <message>
        <source>Delay between images (in seconds):</source>
        <translation>Intervallo tra le immagini (in secondi):</translation>
    </message>
    <message>
        <source>Convert each GIF file into a SWF file (one to one)</source>
        <translation>Converti ogni file GIF in un file SWF (uno a uno)</translation>
    </message>
    <message>
        <source>Save Results To This Folder</source>
        <translation>Salva i risultati in questa cartella</translation>
    </message>
    <message>
        <source>Download &quot;Flash Movie Player&quot; To View SWF File Results</source>
        <translation>Scarica «Flash Movie Player» per vedere i file SWF</translation>
    </message>
    <message>
        <source>If an output file exists:</source>
        <translation>Se il file di destinazione esiste:</translation>
    </message>
    <message>
        <source>Replace it</source>
        <extracomment>What to do with an output file that exists already; &quot;Keep both&quot; saves the new movie under a new name.</extracomment>
        <translation>Sostituirlo</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Mantenere entrambi</translation>
    </message>
    <message>
        <source>Skip the file</source>
        <translation>Saltare il file</translation>
    </message>
    <message>
        <source>Slide size (many to one):</source>
        <translation>Dimensione delle diapositive (molti a uno):</translation>
    </message>
    <message>
        <source>Must be numeric entry.</source>
        <extracomment>Shown when the delay box is left with a text that is not a number.</extracomment>
        <translation>Il valore deve essere numerico.</translation>
    </message>
    <message>
        <source>Play the slideshow once, then stop (many to one)</source>
        <extracomment>A check box: the movie of many pictures stops on its last picture instead of starting over.</extracomment>
        <translation>Riproduci la presentazione una sola volta, poi fermala (molti a uno)</translation>
    </message>
    <message>
        <source>Movie name:</source>
        <extracomment>The label of the many-to-one movie&apos;s name (without &quot;.swf&quot;).</extracomment>
        <translation>Nome dell&apos;animazione:</translation>
    </message>
</context>
<context>
    <name>OutputFolder</name>
    <message>
        <source>The output folder %1 does not exist.</source>
        <translation>La cartella di destinazione %1 non esiste.</translation>
    </message>
    <message>
        <source>Create it?</source>
        <extracomment>Asked after the output folder was found missing; the answers are Yes and No.</extracomment>
        <translation>Crearla?</translation>
    </message>
    <message>
        <source>Could not create the output folder %1: %2</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>Impossibile creare la cartella di destinazione %1: %2</translation>
    </message>
    <message>
        <source>Cannot write to the output folder %1: %2</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>Impossibile scrivere nella cartella di destinazione %1: %2</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%L1 of %L2</source>
        <extracomment>On the progress bar: the file being converted, of how many.</extracomment>
        <translation>%L1 di %L2</translation>
    </message>
    <message>
        <source>, %1</source>
        <extracomment>On the progress bar, after the count: the time left.</extracomment>
        <translation>, %1</translation>
    </message>
    <message>
        <source>about %L1 s left</source>
        <extracomment>The time a conversion still needs, in seconds.</extracomment>
        <translation>circa %L1 s rimanenti</translation>
    </message>
    <message>
        <source>about %L1 min left</source>
        <extracomment>The time a conversion still needs, in minutes.</extracomment>
        <translation>circa %L1 min rimanenti</translation>
    </message>
    <message>
        <source>about %L1 h %L2 min left</source>
        <extracomment>The time a conversion still needs, in hours and minutes.</extracomment>
        <translation>circa %L1 h %L2 min rimanenti</translation>
    </message>
    <message numerus="yes">
        <source>Making one movie of %Ln files</source>
        <translation>
            <numerusform>Creazione di un filmato da %Ln file</numerusform>
            <numerusform>Creazione di un filmato da %Ln file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln slides</source>
        <extracomment>On the progress bar while one movie is made: the inputs done, of how many.</extracomment>
        <translation>
            <numerusform>%L1 di %Ln diapositiva</numerusform>
            <numerusform>%L1 di %Ln diapositive</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunMessages</name>
    <message>
        <source>as %1</source>
        <extracomment>Beside a file in the final message: the name its movie was saved as.</extracomment>
        <translation>come %1</translation>
    </message>
    <message>
        <source>%1 exists</source>
        <extracomment>Beside a file in the final message: the output file that made the run skip it.</extracomment>
        <translation>%1 esiste</translation>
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
            <numerusform>%Ln file è stato salvato con un nuovo nome, perché il suo era già in uso:</numerusform>
            <numerusform>%Ln file sono stati salvati con un nuovo nome, perché il loro era già in uso:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were skipped, since their output exists:</source>
        <extracomment>Heads the list of files not converted, as the user chose for output files that exist.</extracomment>
        <translation>
            <numerusform>%Ln file è stato saltato, perché il suo file di destinazione esiste:</numerusform>
            <numerusform>%Ln file sono stati saltati, perché i loro file di destinazione esistono:</numerusform>
        </translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Nessun file aggiunto.</translation>
    </message>
    <message>
        <source>Done.</source>
        <extracomment>The first line of the message that ends a conversion that succeeded.</extracomment>
        <translation>Completato.</translation>
    </message>
    <message>
        <source>SWF file created: %1</source>
        <translation>File SWF creato: %1</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln files could not be read and were left out:</source>
        <extracomment>%1 files left out of the movie, of %n the movie was to hold.</extracomment>
        <translation>
            <numerusform>File non leggibili e quindi esclusi (%L1 su %Ln):</numerusform>
            <numerusform>File non leggibili e quindi esclusi (%L1 su %Ln):</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was there already and is kept.</source>
        <extracomment>%1 is the path of a movie from an earlier run, which this run did not replace.</extracomment>
        <translation>%1 esisteva già e viene mantenuto.</translation>
    </message>
    <message>
        <source>Output SWF files are located in %1</source>
        <translation>I file SWF si trovano in %1</translation>
    </message>
    <message>
        <source>Conversion failed.</source>
        <translation>Conversione non riuscita.</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln files could not be read:</source>
        <translation>
            <numerusform>File non leggibili (%L1 su %Ln):</numerusform>
            <numerusform>File non leggibili (%L1 su %Ln):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln files could not be converted:</source>
        <translation>
            <numerusform>File non convertiti (%L1 su %Ln):</numerusform>
            <numerusform>File non convertiti (%L1 su %Ln):</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped.</source>
        <extracomment>The first line of the message that ends a conversion the user stopped.</extracomment>
        <translation>Interrotto.</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln files were converted before the stop.</source>
        <translation>
            <numerusform>File convertiti prima dell&apos;interruzione: %L1 su %Ln.</numerusform>
            <numerusform>File convertiti prima dell&apos;interruzione: %L1 su %Ln.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files could not be converted:</source>
        <translation>
            <numerusform>Non è stato possibile convertire %Ln file:</numerusform>
            <numerusform>Non è stato possibile convertire %Ln file:</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing converted.</source>
        <translation>Nessuna conversione eseguita.</translation>
    </message>
    <message>
        <source>%1 exists already, and existing output files are to be skipped.</source>
        <extracomment>%1 is the movie&apos;s path; the user chose to skip output files that exist.</extracomment>
        <translation>%1 esiste già e i file di destinazione esistenti vanno saltati.</translation>
    </message>
    <message>
        <source>Could not start %1</source>
        <extracomment>%1 is the converter&apos;s path.</extracomment>
        <translation>Impossibile avviare %1</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <extracomment>%1 is the converter&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Impossibile avviare %1: %2</translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <extracomment>%1 is the converter&apos;s name, gif2swf.</extracomment>
        <translation>%1 si è chiuso in modo anomalo</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <extracomment>The last line of a list of files cut short.</extracomment>
        <translation>
            <numerusform>e %Ln altro</numerusform>
            <numerusform>e altri %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <extracomment>After the link in the final message was clicked and the desktop could not show the movie&apos;s folder; %1 is the folder.</extracomment>
        <translation>Impossibile aprire la cartella %1.</translation>
    </message>
    <message>
        <source>The delay must be a number of seconds from %1 to %2, for example %3.</source>
        <extracomment>Why a many-to-one conversion failed: the delay box holds no usable number. %1 and %2 are the shortest and longest delay, %3 an example, each as the user&apos;s language writes numbers.</extracomment>
        <translation>L&apos;intervallo deve essere un numero di secondi compreso tra %1 e %2, ad esempio %3.</translation>
    </message>
    <message>
        <source>The movie name &quot;%1&quot; cannot be a file name: it must not be empty, hold any of \ / : * ? &quot; &lt; &gt; |, end in a dot or a blank, or be a device name such as CON.</source>
        <extracomment>%1 is the movie name as typed on the options tab.</extracomment>
        <translation>Il nome dell&apos;animazione &quot;%1&quot; non può essere un nome di file: non deve essere vuoto, contenere uno di \ / : * ? &quot; &lt; &gt; |, finire con un punto o uno spazio, né essere un nome di dispositivo come CON.</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <extracomment>A failure&apos;s description in the error report, as the system words it.</extracomment>
        <translation>Chiamata di routine o argomento non validi</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <extracomment>A failure&apos;s description in the error report, as the system words it.</extracomment>
        <translation>Divisione per zero</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <extracomment>A failure&apos;s description in the error report, as the system words it.</extracomment>
        <translation>Indice non compreso nell&apos;intervallo</translation>
    </message>
</context>
<context>
    <name>Samples</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Vuoi aprire la cartella in cui si trovano questi file di esempio (per vederli prima di usarli)?</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Hide this at next startup</source>
        <translation>Non mostrare al prossimo avvio</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <source>GIF Files</source>
        <translation>File GIF</translation>
    </message>
    <message>
        <source>Conversion Options</source>
        <translation>Opzioni di conversione</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>Clear List</source>
        <extracomment>Removes every file from the list.</extracomment>
        <translation>Svuota elenco</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Avvia conversione</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Shown only while files are being converted: stops the conversion.</extracomment>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Standard</source>
        <extracomment>The toolbar&apos;s name, which screen readers read.</extracomment>
        <translation>Standard</translation>
    </message>
</context>
</TS>
