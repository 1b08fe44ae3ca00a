<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Browse for the output folder</source>
        <translation>Elegir la carpeta de salida</translation>
    </message>
    <message>
        <source>Conversion progress</source>
        <translation>Progreso de la conversión</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The name screen readers give the tab control: its two tabs, &quot;GIF Files&quot; and &quot;Conversion Options&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>More toolbar buttons</source>
        <translation>Más botones de la barra de herramientas</translation>
    </message>
</context>
<context>
    <name>AddFiles</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <extracomment>The title of the open-file dialog.</extracomment>
        <translation>Añadir archivos: mantenga pulsada Ctrl para seleccionar varios</translation>
    </message>
    <message>
        <source>GIF Files</source>
        <extracomment>A kind of file the open-file dialog shows.</extracomment>
        <translation>Archivos GIF</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>A kind of file the open-file dialog shows: every picture the converter reads.</extracomment>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>was not added because it has bad characters in the filename.</source>
        <extracomment>Follows the file&apos;s path, which stands on the line above.</extracomment>
        <translation>no se añadió porque el nombre del archivo contiene caracteres no válidos.</translation>
    </message>
</context>
<context>
    <name>AddFolder</name>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <extracomment>The box that asks which files of a folder tree to add. The examples * txt doc are what the user types.</extracomment>
        <translation>Escriba la extensión de los archivos que cargar:

(* para todos los archivos, txt para todos los archivos txt, doc para todos los archivos doc, etc.)</translation>
    </message>
    <message>
        <source>No files were found in %1</source>
        <extracomment>After Add Folder found no file at all; %1 is the folder.</extracomment>
        <translation>No se encontró ningún archivo en %1</translation>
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
        <translation>No se encontró ningún archivo con la extensión %1 en %2</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>%1at line %2</source>
        <extracomment>%1 is where the failure happened, as &quot;in Glimmerpress11/7/2013.Form1.Start &quot; (kept as it is; it ends with a blank), %2 the number of the step that failed.</extracomment>
        <translation>%1en la línea %2</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <extracomment>%1 is the support address.</extracomment>
        <translation>Envíe una captura de pantalla de este mensaje por correo electrónico a %1</translation>
    </message>
    <message>
        <source>Application Error</source>
        <extracomment>The title of the message that reports an unexpected failure.</extracomment>
        <translation>Error de la aplicación</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Drag and drop GIF files here. Drag files up and down to change order.</source>
        <extracomment>The caption above the list of files to convert.</extracomment>
        <translation>Arrastre los archivos GIF aquí. Arrástrelos arriba o abajo para ordenarlos.</translation>
    </message>
</context>
<context>
    <name>FolderPicker</name>
    <message>
        <source>Please select folder:</source>
        <extracomment>The title of the folder chooser.</extracomment>
        <translation>Seleccione una carpeta:</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Add Files</source>
        <translation>&amp;Añadir archivos</translation>
    </message>
    <message>
        <source>Add &amp;Folder</source>
        <translation>Añadir &amp;carpeta</translation>
    </message>
    <message>
        <source>Clear &amp;Selected Files</source>
        <translation>&amp;Quitar los archivos seleccionados</translation>
    </message>
    <message>
        <source>&amp;Clear All Files</source>
        <translation>Quitar &amp;todos los archivos</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Show Options Tab</source>
        <translation>Mostrar la pestaña &amp;Opciones</translation>
    </message>
    <message>
        <source>Show &amp;Files Tab</source>
        <translation>Mostrar la pestaña &amp;Archivos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Load Sample/Example Files To Test With</source>
        <translation>&amp;Cargar archivos de ejemplo para probar</translation>
    </message>
    <message>
        <source>Tarnwick &amp;FAQ</source>
        <extracomment>Tarnwick is the maker&apos;s name; FAQ: the page of frequently asked questions on its web site.</extracomment>
        <translation>&amp;Preguntas frecuentes de Tarnwick</translation>
    </message>
    <message>
        <source>&amp;Watch Old Demo Video</source>
        <translation>&amp;Ver el antiguo vídeo de demostración</translation>
    </message>
    <message>
        <source>&amp;Additional Help</source>
        <extracomment>Shows how to contact the maker.</extracomment>
        <translation>Ayuda &amp;adicional</translation>
    </message>
    <message>
        <source>&amp;Go To Tarnwick.example For More Apps</source>
        <extracomment>Opens the maker&apos;s web site, Tarnwick.example (kept as it is), which offers more programs.</extracomment>
        <translation>&amp;Ir a Tarnwick.example para ver más aplicaciones</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Questions? Please contact Team Tarnwick at %1</source>
        <extracomment>%1 is the address of the maker&apos;s contact page; Tarnwick is the maker&apos;s name.</extracomment>
        <translation>¿Preguntas? Póngase en contacto con el equipo de Tarnwick en %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Largest picture</source>
        <extracomment>A slide size: the size of the largest picture of the movie.</extracomment>
        <translation>Imagen más grande</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A slide size in pixels: width x height.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Many To One vs. One To One</source>
        <extracomment>The frame around the choice of mode: all files into one movie, or one movie per file.</extracomment>
        <translation>Varios a uno o uno a uno</translation>
    </message>
    <message>
        <source>Convert many GIF files to one animated SWF file (many to one)</source>
        <translation>Convertir varios archivos GIF en un solo archivo SWF animado (varios a uno)</translation>
    </message>
    <message>
        <source>Delay between images (in seconds):</source>
        <translation>Intervalo entre imágenes (en segundos):</translation>
    </message>
    <message>
        <source>Convert each GIF file into a SWF file (one to one)</source>
        <translation>Convertir cada archivo GIF en un archivo SWF (uno a uno)</translation>
    </message>
    <message>
        <source>Save Results To This Folder</source>
        <translation>Guardar los resultados en esta carpeta</translation>
    </message>
    <message>
        <source>Download &quot;Flash Movie Player&quot; To View SWF File Results</source>
        <translation>Descargar «Flash Movie Player» para ver los archivos SWF</translation>
    </message>
    <message>
        <source>If an output file exists:</source>
        <translation>Si el archivo de salida existe:</translation>
    </message>
    <message>
        <source>Replace it</source>
        <extracomment>What to do with an output file that exists already; &quot;Keep both&quot; saves the new movie under a new name.</extracomment>
        <translation>Reemplazarlo</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Conservar ambos</translation>
    </message>
    <message>
        <source>Skip the file</source>
        <translation>Omitir el archivo</translation>
    </message>
    <message>
        <source>Slide size (many to one):</source>
        <translation>Tamaño de diapositiva (varios a uno):</translation>
    </message>
    <message>
        <source>Must be numeric entry.</source>
        <extracomment>Shown when the delay box is left with a text that is not a number.</extracomment>
        <translation>Debe introducir un número.</translation>
    </message>
    <message>
        <source>Play the slideshow once, then stop (many to one)</source>
        <extracomment>A check box: the movie of many pictures stops on its last picture instead of starting over.</extracomment>
        <translation>Reproducir la presentación una vez y detenerse (varios a uno)</translation>
    </message>
    <message>
        <source>Movie name:</source>
        <extracomment>The label of the many-to-one movie&apos;s name (without &quot;.swf&quot;).</extracomment>
        <translation>Nombre de la animación:</translation>
    </message>
</context>
<context>
    <name>OutputFolder</name>
    <message>
        <source>The output folder %1 does not exist.</source>
        <translation>La carpeta de salida %1 no existe.</translation>
    </message>
    <message>
        <source>Create it?</source>
        <extracomment>Asked after the output folder was found missing; the answers are Yes and No.</extracomment>
        <translation>¿Desea crearla?</translation>
    </message>
    <message>
        <source>Could not create the output folder %1: %2</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo crear la carpeta de salida %1: %2</translation>
    </message>
    <message>
        <source>Cannot write to the output folder %1: %2</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede escribir en la carpeta de salida %1: %2</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%L1 of %L2</source>
        <extracomment>On the progress bar: the file being converted, of how many.</extracomment>
        <translation>%L1 de %L2</translation>
    </message>
    <message>
        <source>, %1</source>
        <extracomment>On the progress bar, after the count: the time left.</extracomment>
        <translation>, %1</translation>
    </message>
    <message>
        <source>about %L1 s left</source>
        <extracomment>The time a conversion still needs, in seconds.</extracomment>
        <translation>quedan unos %L1 s</translation>
    </message>
    <message>
        <source>about %L1 min left</source>
        <extracomment>The time a conversion still needs, in minutes.</extracomment>
        <translation>quedan unos %L1 min</translation>
    </message>
    <message>
        <source>about %L1 h %L2 min left</source>
        <extracomment>The time a conversion still needs, in hours and minutes.</extracomment>
        <translation>quedan unos %L1 h %L2 min</translation>
    </message>
    <message numerus="yes">
        <source>Making one movie of %Ln files</source>
        <translation>
            <numerusform>Creando una película con %Ln archivo</numerusform>
            <numerusform>Creando una película con %Ln archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln slides</source>
        <extracomment>On the progress bar while one movie is made: the inputs done, of how many.</extracomment>
        <translation>
            <numerusform>%L1 de %Ln diapositiva</numerusform>
            <numerusform>%L1 de %Ln diapositivas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunMessages</name>
    <message>
        <source>as %1</source>
        <extracomment>Beside a file in the final message: the name its movie was saved as.</extracomment>
        <translation>como %1</translation>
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
            <numerusform>%Ln archivo se guardó con otro nombre porque el suyo ya estaba en uso:</numerusform>
            <numerusform>%Ln archivos se guardaron con otros nombres porque los suyos ya estaban en uso:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were skipped, since their output exists:</source>
        <extracomment>Heads the list of files not converted, as the user chose for output files that exist.</extracomment>
        <translation>
            <numerusform>Se omitió %Ln archivo porque su archivo de salida ya existe:</numerusform>
            <numerusform>Se omitieron %Ln archivos porque sus archivos de salida ya existen:</numerusform>
        </translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>No se han añadido archivos.</translation>
    </message>
    <message>
        <source>Done.</source>
        <extracomment>The first line of the message that ends a conversion that succeeded.</extracomment>
        <translation>Terminado.</translation>
    </message>
    <message>
        <source>SWF file created: %1</source>
        <translation>Archivo SWF creado: %1</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln files could not be read and were left out:</source>
        <extracomment>%1 files left out of the movie, of %n the movie was to hold.</extracomment>
        <translation>
            <numerusform>Archivos que no se pudieron leer y se omitieron (%L1 de %Ln):</numerusform>
            <numerusform>Archivos que no se pudieron leer y se omitieron (%L1 de %Ln):</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was there already and is kept.</source>
        <extracomment>%1 is the path of a movie from an earlier run, which this run did not replace.</extracomment>
        <translation>%1 ya existía y se conserva.</translation>
    </message>
    <message>
        <source>Output SWF files are located in %1</source>
        <translation>Los archivos SWF están en %1</translation>
    </message>
    <message>
        <source>Conversion failed.</source>
        <translation>La conversión ha fallado.</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln files could not be read:</source>
        <translation>
            <numerusform>Archivos que no se pudieron leer (%L1 de %Ln):</numerusform>
            <numerusform>Archivos que no se pudieron leer (%L1 de %Ln):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln files could not be converted:</source>
        <translation>
            <numerusform>Archivos que no se pudieron convertir (%L1 de %Ln):</numerusform>
            <numerusform>Archivos que no se pudieron convertir (%L1 de %Ln):</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped.</source>
        <extracomment>The first line of the message that ends a conversion the user stopped.</extracomment>
        <translation>Detenido.</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln files were converted before the stop.</source>
        <translation>
            <numerusform>Archivos convertidos antes de detener la conversión: %L1 de %Ln.</numerusform>
            <numerusform>Archivos convertidos antes de detener la conversión: %L1 de %Ln.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files could not be converted:</source>
        <translation>
            <numerusform>No se pudo convertir %Ln archivo:</numerusform>
            <numerusform>No se pudieron convertir %Ln archivos:</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing converted.</source>
        <translation>No se ha convertido nada.</translation>
    </message>
    <message>
        <source>%1 exists already, and existing output files are to be skipped.</source>
        <extracomment>%1 is the movie&apos;s path; the user chose to skip output files that exist.</extracomment>
        <translation>%1 ya existe y los archivos de salida existentes deben omitirse.</translation>
    </message>
    <message>
        <source>Could not start %1</source>
        <extracomment>%1 is the converter&apos;s path.</extracomment>
        <translation>No se pudo iniciar %1</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <extracomment>%1 is the converter&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo iniciar %1: %2</translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <extracomment>%1 is the converter&apos;s name, gif2swf.</extracomment>
        <translation>%1 terminó de forma inesperada</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <extracomment>The last line of a list of files cut short.</extracomment>
        <translation>
            <numerusform>y %Ln más</numerusform>
            <numerusform>y %Ln más</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <extracomment>After the link in the final message was clicked and the desktop could not show the movie&apos;s folder; %1 is the folder.</extracomment>
        <translation>No se pudo abrir la carpeta %1.</translation>
    </message>
    <message>
        <source>The delay must be a number of seconds from %1 to %2, for example %3.</source>
        <extracomment>Why a many-to-one conversion failed: the delay box holds no usable number. %1 and %2 are the shortest and longest delay, %3 an example, each as the user&apos;s language writes numbers.</extracomment>
        <translation>El intervalo debe ser un número de segundos entre %1 y %2, por ejemplo %3.</translation>
    </message>
    <message>
        <source>The movie name &quot;%1&quot; cannot be a file name: it must not be empty, hold any of \ / : * ? &quot; &lt; &gt; |, end in a dot or a blank, or be a device name such as CON.</source>
        <extracomment>%1 is the movie name as typed on the options tab.</extracomment>
        <translation>El nombre de animación &quot;%1&quot; no puede ser un nombre de archivo: no debe estar vacío, contener ninguno de \ / : * ? &quot; &lt; &gt; |, terminar en punto o espacio, ni ser un nombre de dispositivo como CON.</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <extracomment>A failure&apos;s description in the error report, as the system words it.</extracomment>
        <translation>Argumento o llamada a procedimiento no válidos</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <extracomment>A failure&apos;s description in the error report, as the system words it.</extracomment>
        <translation>División por cero</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <extracomment>A failure&apos;s description in the error report, as the system words it.</extracomment>
        <translation>El subíndice está fuera del intervalo</translation>
    </message>
</context>
<context>
    <name>Samples</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>¿Desea abrir la carpeta donde se guardan estos archivos de ejemplo (para verlos antes de trabajar con ellos)?</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Hide this at next startup</source>
        <translation>No mostrar en el próximo inicio</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <source>GIF Files</source>
        <translation>Archivos GIF</translation>
    </message>
    <message>
        <source>Conversion Options</source>
        <translation>Opciones de conversión</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Clear List</source>
        <extracomment>Removes every file from the list.</extracomment>
        <translation>Limpiar lista</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Iniciar conversión</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Shown only while files are being converted: stops the conversion.</extracomment>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Standard</source>
        <extracomment>The toolbar&apos;s name, which screen readers read.</extracomment>
        <translation>Estándar</translation>
    </message>
</context>
</TS>
