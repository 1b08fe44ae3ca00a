<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Browse for the output folder</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Conversion progress</source>
        <translation>Progression de la conversion</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The name screen readers give the tab control: its two tabs, &quot;GIF Files&quot; and &quot;Conversion Options&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>More toolbar buttons</source>
        <translation>Autres boutons de la barre d&apos;outils</translation>
    </message>
</context>
<context>
    <name>AddFiles</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <extracomment>The title of the open-file dialog.</extracomment>
        <translation>Ajouter des fichiers – maintenez Ctrl enfoncée pour en sélectionner plusieurs</translation>
    </message>
    <message>
        <source>GIF Files</source>
        <extracomment>A kind of file the open-file dialog shows.</extracomment>
        <translation>Fichiers GIF</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>A kind of file the open-file dialog shows: every picture the converter reads.</extracomment>
        <translation>Images</translation>
    </message>
    <message>
        <source>was not added because it has bad characters in the filename.</source>
        <extracomment>Follows the file&apos;s path, which stands on the line above.</extracomment>
        <translation>n&apos;a pas été ajouté, car son nom contient des caractères non valides.</translation>
    </message>
</context>
<context>
    <name>AddFolder</name>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <extracomment>The box that asks which files of a folder tree to add. The examples * txt doc are what the user types.</extracomment>
        <translation>Saisissez l&apos;extension des fichiers à charger&#xa0;:

(* pour tous les fichiers, txt pour tous les fichiers txt, doc pour tous les fichiers doc, etc.)</translation>
    </message>
    <message>
        <source>No files were found in %1</source>
        <extracomment>After Add Folder found no file at all; %1 is the folder.</extracomment>
        <translation>Aucun fichier n&apos;a été trouvé dans %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the last of several file endings</comment>
        <extracomment>%1 is a list of file endings the user typed, as &quot;.gif, .png&quot;, %2 the last one, as &quot;.jpg&quot;.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>No files ending in %1 were found in %2</source>
        <extracomment>After Add Folder found no file with the endings the user typed; %1 is the endings, as &quot;.gif&quot; or &quot;.gif or .png&quot;, %2 the folder.</extracomment>
        <translation>Aucun fichier portant l&apos;extension %1 n&apos;a été trouvé dans %2</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>%1at line %2</source>
        <extracomment>%1 is where the failure happened, as &quot;in Glimmerpress11/7/2013.Form1.Start &quot; (kept as it is; it ends with a blank), %2 the number of the step that failed.</extracomment>
        <translation>%1à la ligne %2</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <extracomment>%1 is the support address.</extracomment>
        <translation>Veuillez envoyer une capture d&apos;écran de ce message par courriel à %1</translation>
    </message>
    <message>
        <source>Application Error</source>
        <extracomment>The title of the message that reports an unexpected failure.</extracomment>
        <translation>Erreur de l&apos;application</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Drag and drop GIF files here. Drag files up and down to change order.</source>
        <extracomment>The caption above the list of files to convert.</extracomment>
        <translation>Déposez les fichiers GIF ici. Faites-les glisser pour changer leur ordre.</translation>
    </message>
</context>
<context>
    <name>FolderPicker</name>
    <message>
        <source>Please select folder:</source>
        <extracomment>The title of the folder chooser.</extracomment>
        <translation>Veuillez choisir un dossier&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Add Files</source>
        <translation>&amp;Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Add &amp;Folder</source>
        <translation>Ajouter un &amp;dossier</translation>
    </message>
    <message>
        <source>Clear &amp;Selected Files</source>
        <translation>Retirer les fichiers &amp;sélectionnés</translation>
    </message>
    <message>
        <source>&amp;Clear All Files</source>
        <translation>Retirer &amp;tous les fichiers</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Show Options Tab</source>
        <translation>Afficher l&apos;onglet &amp;Options</translation>
    </message>
    <message>
        <source>Show &amp;Files Tab</source>
        <translation>Afficher l&apos;onglet &amp;Fichiers</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Load Sample/Example Files To Test With</source>
        <translation>&amp;Charger des fichiers d&apos;exemple pour essayer</translation>
    </message>
    <message>
        <source>Tarnwick &amp;FAQ</source>
        <extracomment>Tarnwick is the maker&apos;s name; FAQ: the page of frequently asked questions on its web site.</extracomment>
        <translation>&amp;FAQ de Tarnwick</translation>
    </message>
    <message>
        <source>&amp;Watch Old Demo Video</source>
        <translation>&amp;Regarder l&apos;ancienne vidéo de démonstration</translation>
    </message>
    <message>
        <source>&amp;Additional Help</source>
        <extracomment>Shows how to contact the maker.</extracomment>
        <translation>&amp;Aide supplémentaire</translation>
    </message>
    <message>
        <source>&amp;Go To Tarnwick.example For More Apps</source>
        <extracomment>Opens the maker&apos;s web site, Tarnwick.example (kept as it is), which offers more programs.</extracomment>
        <translation>&amp;Plus d&apos;applications sur Tarnwick.example</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Questions? Please contact Team Tarnwick at %1</source>
        <extracomment>%1 is the address of the maker&apos;s contact page; Tarnwick is the maker&apos;s name.</extracomment>
        <translation>Des questions&#xa0;? Contactez l&apos;équipe Tarnwick à l&apos;adresse %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Largest picture</source>
        <extracomment>A slide size: the size of the largest picture of the movie.</extracomment>
        <translation>Plus grande image</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A slide size in pixels: width x height.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Many To One vs. One To One</source>
        <extracomment>The frame around the choice of mode: all files into one movie, or one movie per file.</extracomment>
        <translation>Plusieurs vers un ou un vers un</translation>
    </message>
    <message>
        <source>Convert many GIF files to one animated SWF file (many to one)</source>
        <translation>Convertir plusieurs fichiers GIF en un seul fichier SWF animé (plusieurs vers un)</translation>
    </message>
    <message>
        <source>Delay between images (in seconds):</source>
        <translation>Délai entre les images (en secondes)&#xa0;:</translation>
    </message>
    <message>
        <source>Convert each GIF file into a SWF file (one to one)</source>
        <translation>Convertir chaque fichier GIF en un fichier SWF (un vers un)</translation>
    </message>
    <message>
        <source>Save Results To This Folder</source>
        <translation>Enregistrer les résultats dans ce dossier</translation>
    </message>
    <message>
        <source>Download &quot;Flash Movie Player&quot; To View SWF File Results</source>
        <translation>Télécharger «&#xa0;Flash Movie Player&#xa0;» pour voir les fichiers SWF</translation>
    </message>
    <message>
        <source>If an output file exists:</source>
        <translation>Si le fichier de sortie existe&#xa0;:</translation>
    </message>
    <message>
        <source>Replace it</source>
        <extracomment>What to do with an output file that exists already; &quot;Keep both&quot; saves the new movie under a new name.</extracomment>
        <translation>Le remplacer</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Garder les deux</translation>
    </message>
    <message>
        <source>Skip the file</source>
        <translation>Ignorer le fichier</translation>
    </message>
    <message>
        <source>Slide size (many to one):</source>
        <translation>Taille des diapositives (plusieurs vers un)&#xa0;:</translation>
    </message>
    <message>
        <source>Must be numeric entry.</source>
        <extracomment>Shown when the delay box is left with a text that is not a number.</extracomment>
        <translation>La valeur doit être un nombre.</translation>
    </message>
    <message>
        <source>Play the slideshow once, then stop (many to one)</source>
        <extracomment>A check box: the movie of many pictures stops on its last picture instead of starting over.</extracomment>
        <translation>Lire le diaporama une fois, puis s&apos;arrêter (plusieurs vers un)</translation>
    </message>
    <message>
        <source>Movie name:</source>
        <extracomment>The label of the many-to-one movie&apos;s name (without &quot;.swf&quot;).</extracomment>
        <translation>Nom de l&apos;animation :</translation>
    </message>
</context>
<context>
    <name>OutputFolder</name>
    <message>
        <source>The output folder %1 does not exist.</source>
        <translation>Le dossier de sortie %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Create it?</source>
        <extracomment>Asked after the output folder was found missing; the answers are Yes and No.</extracomment>
        <translation>Faut-il le créer&#xa0;?</translation>
    </message>
    <message>
        <source>Could not create the output folder %1: %2</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible de créer le dossier de sortie %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write to the output folder %1: %2</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible d&apos;écrire dans le dossier de sortie %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%L1 of %L2</source>
        <extracomment>On the progress bar: the file being converted, of how many.</extracomment>
        <translation>%L1 sur %L2</translation>
    </message>
    <message>
        <source>, %1</source>
        <extracomment>On the progress bar, after the count: the time left.</extracomment>
        <translation>, %1</translation>
    </message>
    <message>
        <source>about %L1 s left</source>
        <extracomment>The time a conversion still needs, in seconds.</extracomment>
        <translation>reste environ %L1 s</translation>
    </message>
    <message>
        <source>about %L1 min left</source>
        <extracomment>The time a conversion still needs, in minutes.</extracomment>
        <translation>reste environ %L1 min</translation>
    </message>
    <message>
        <source>about %L1 h %L2 min left</source>
        <extracomment>The time a conversion still needs, in hours and minutes.</extracomment>
        <translation>reste environ %L1 h %L2 min</translation>
    </message>
    <message numerus="yes">
        <source>Making one movie of %Ln files</source>
        <translation>
            <numerusform>Création d&apos;une animation à partir de %Ln fichier</numerusform>
            <numerusform>Création d&apos;une animation à partir de %Ln fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln slides</source>
        <extracomment>On the progress bar while one movie is made: the inputs done, of how many.</extracomment>
        <translation>
            <numerusform>%L1 sur %Ln diapositive</numerusform>
            <numerusform>%L1 sur %Ln diapositives</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunMessages</name>
    <message>
        <source>as %1</source>
        <extracomment>Beside a file in the final message: the name its movie was saved as.</extracomment>
        <translation>enregistré sous %1</translation>
    </message>
    <message>
        <source>%1 exists</source>
        <extracomment>Beside a file in the final message: the output file that made the run skip it.</extracomment>
        <translation>%1 existe</translation>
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
            <numerusform>%Ln fichier a été enregistré sous un autre nom, le sien étant déjà pris&#xa0;:</numerusform>
            <numerusform>%Ln fichiers ont été enregistrés sous un autre nom, le leur étant déjà pris&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were skipped, since their output exists:</source>
        <extracomment>Heads the list of files not converted, as the user chose for output files that exist.</extracomment>
        <translation>
            <numerusform>%Ln fichier a été ignoré, car son fichier de sortie existe&#xa0;:</numerusform>
            <numerusform>%Ln fichiers ont été ignorés, car leurs fichiers de sortie existent&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Aucun fichier n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>Done.</source>
        <extracomment>The first line of the message that ends a conversion that succeeded.</extracomment>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>SWF file created: %1</source>
        <translation>Fichier SWF créé&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln files could not be read and were left out:</source>
        <extracomment>%1 files left out of the movie, of %n the movie was to hold.</extracomment>
        <translation>
            <numerusform>Fichiers illisibles, laissés de côté (%L1 sur %Ln)&#xa0;:</numerusform>
            <numerusform>Fichiers illisibles, laissés de côté (%L1 sur %Ln)&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was there already and is kept.</source>
        <extracomment>%1 is the path of a movie from an earlier run, which this run did not replace.</extracomment>
        <translation>%1 existait déjà et est conservé.</translation>
    </message>
    <message>
        <source>Output SWF files are located in %1</source>
        <translation>Les fichiers SWF se trouvent dans %1</translation>
    </message>
    <message>
        <source>Conversion failed.</source>
        <translation>La conversion a échoué.</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln files could not be read:</source>
        <translation>
            <numerusform>Fichiers illisibles (%L1 sur %Ln)&#xa0;:</numerusform>
            <numerusform>Fichiers illisibles (%L1 sur %Ln)&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln files could not be converted:</source>
        <translation>
            <numerusform>Fichiers non convertis (%L1 sur %Ln)&#xa0;:</numerusform>
            <numerusform>Fichiers non convertis (%L1 sur %Ln)&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped.</source>
        <extracomment>The first line of the message that ends a conversion the user stopped.</extracomment>
        <translation>Arrêté.</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln files were converted before the stop.</source>
        <translation>
            <numerusform>Fichiers convertis avant l&apos;arrêt&#xa0;: %L1 sur %Ln.</numerusform>
            <numerusform>Fichiers convertis avant l&apos;arrêt&#xa0;: %L1 sur %Ln.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files could not be converted:</source>
        <translation>
            <numerusform>%Ln fichier n&apos;a pas pu être converti&#xa0;:</numerusform>
            <numerusform>%Ln fichiers n&apos;ont pas pu être convertis&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing converted.</source>
        <translation>Rien n&apos;a été converti.</translation>
    </message>
    <message>
        <source>%1 exists already, and existing output files are to be skipped.</source>
        <extracomment>%1 is the movie&apos;s path; the user chose to skip output files that exist.</extracomment>
        <translation>%1 existe déjà et les fichiers de sortie existants doivent être ignorés.</translation>
    </message>
    <message>
        <source>Could not start %1</source>
        <extracomment>%1 is the converter&apos;s path.</extracomment>
        <translation>Impossible de lancer %1</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <extracomment>%1 is the converter&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible de lancer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <extracomment>%1 is the converter&apos;s name, gif2swf.</extracomment>
        <translation>%1 a planté</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <extracomment>The last line of a list of files cut short.</extracomment>
        <translation>
            <numerusform>et %Ln autre</numerusform>
            <numerusform>et %Ln autres</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <extracomment>After the link in the final message was clicked and the desktop could not show the movie&apos;s folder; %1 is the folder.</extracomment>
        <translation>Impossible d&apos;ouvrir le dossier %1.</translation>
    </message>
    <message>
        <source>The delay must be a number of seconds from %1 to %2, for example %3.</source>
        <extracomment>Why a many-to-one conversion failed: the delay box holds no usable number. %1 and %2 are the shortest and longest delay, %3 an example, each as the user&apos;s language writes numbers.</extracomment>
        <translation>Le délai doit être un nombre de secondes compris entre %1 et %2, par exemple %3.</translation>
    </message>
    <message>
        <source>The movie name &quot;%1&quot; cannot be a file name: it must not be empty, hold any of \ / : * ? &quot; &lt; &gt; |, end in a dot or a blank, or be a device name such as CON.</source>
        <extracomment>%1 is the movie name as typed on the options tab.</extracomment>
        <translation>Le nom d&apos;animation &quot;%1&quot; ne peut pas être un nom de fichier : il ne doit pas être vide, contenir l&apos;un des caractères \ / : * ? &quot; &lt; &gt; |, finir par un point ou une espace, ni être un nom de périphérique comme CON.</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <extracomment>A failure&apos;s description in the error report, as the system words it.</extracomment>
        <translation>Argument ou appel de procédure incorrect</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <extracomment>A failure&apos;s description in the error report, as the system words it.</extracomment>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <extracomment>A failure&apos;s description in the error report, as the system words it.</extracomment>
        <translation>L&apos;indice n&apos;appartient pas à la sélection</translation>
    </message>
</context>
<context>
    <name>Samples</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Voulez-vous ouvrir le dossier où se trouvent ces fichiers d&apos;exemple (pour les voir avant de les utiliser)&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Hide this at next startup</source>
        <translation>Ne plus afficher au prochain démarrage</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <source>GIF Files</source>
        <translation>Fichiers GIF</translation>
    </message>
    <message>
        <source>Conversion Options</source>
        <translation>Options de conversion</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Clear List</source>
        <extracomment>Removes every file from the list.</extracomment>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Lancer la conversion</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Shown only while files are being converted: stops the conversion.</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Standard</source>
        <extracomment>The toolbar&apos;s name, which screen readers read.</extracomment>
        <translation>Standard</translation>
    </message>
</context>
</TS>
