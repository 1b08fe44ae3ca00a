<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Browse for the output folder</source>
        <translation>Выбрать папку для сохранения</translation>
    </message>
    <message>
        <source>Conversion progress</source>
        <translation>Ход преобразования</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The name screen readers give the tab control: its two tabs, &quot;GIF Files&quot; and &quot;Conversion Options&quot;.</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>More toolbar buttons</source>
        <translation>Другие кнопки панели инструментов</translation>
    </message>
</context>
<context>
    <name>AddFiles</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <extracomment>The title of the open-file dialog.</extracomment>
        <translation>Добавить файлы — удерживайте Ctrl, чтобы выбрать несколько</translation>
    </message>
    <message>
        <source>GIF Files</source>
        <extracomment>A kind of file the open-file dialog shows.</extracomment>
        <translation>Файлы GIF</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>A kind of file the open-file dialog shows: every picture the converter reads.</extracomment>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>was not added because it has bad characters in the filename.</source>
        <extracomment>Follows the file&apos;s path, which stands on the line above.</extracomment>
        <translation>не добавлен: имя файла содержит недопустимые символы.</translation>
    </message>
</context>
<context>
    <name>AddFolder</name>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <extracomment>The box that asks which files of a folder tree to add. The examples * txt doc are what the user types.</extracomment>
        <translation>Введите расширение загружаемых файлов:

(* — все файлы, txt — все файлы txt, doc — все файлы doc и т. д.)</translation>
    </message>
    <message>
        <source>No files were found in %1</source>
        <extracomment>After Add Folder found no file at all; %1 is the folder.</extracomment>
        <translation>В папке %1 не найдено ни одного файла</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the last of several file endings</comment>
        <extracomment>%1 is a list of file endings the user typed, as &quot;.gif, .png&quot;, %2 the last one, as &quot;.jpg&quot;.</extracomment>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>No files ending in %1 were found in %2</source>
        <extracomment>After Add Folder found no file with the endings the user typed; %1 is the endings, as &quot;.gif&quot; or &quot;.gif or .png&quot;, %2 the folder.</extracomment>
        <translation>В папке %2 не найдено файлов с расширением %1</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>%1at line %2</source>
        <extracomment>%1 is where the failure happened, as &quot;in Glimmerpress11/7/2013.Form1.Start &quot; (kept as it is; it ends with a blank), %2 the number of the step that failed.</extracomment>
        <translation>%1в строке %2</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <extracomment>%1 is the support address.</extracomment>
        <translation>Отправьте снимок экрана с этим сообщением по адресу %1</translation>
    </message>
    <message>
        <source>Application Error</source>
        <extracomment>The title of the message that reports an unexpected failure.</extracomment>
        <translation>Ошибка приложения</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Drag and drop GIF files here. Drag files up and down to change order.</source>
        <extracomment>The caption above the list of files to convert.</extracomment>
        <translation>Перетащите сюда файлы GIF. Порядок меняется перетаскиванием.</translation>
    </message>
</context>
<context>
    <name>FolderPicker</name>
    <message>
        <source>Please select folder:</source>
        <extracomment>The title of the folder chooser.</extracomment>
        <translation>Выберите папку:</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Add Files</source>
        <translation>&amp;Добавить файлы</translation>
    </message>
    <message>
        <source>Add &amp;Folder</source>
        <translation>Добавить &amp;папку</translation>
    </message>
    <message>
        <source>Clear &amp;Selected Files</source>
        <translation>&amp;Убрать выбранные файлы</translation>
    </message>
    <message>
        <source>&amp;Clear All Files</source>
        <translation>Убрать &amp;все файлы</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Show Options Tab</source>
        <translation>Показать вкладку &amp;параметров</translation>
    </message>
    <message>
        <source>Show &amp;Files Tab</source>
        <translation>Показать вкладку &amp;файлов</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Load Sample/Example Files To Test With</source>
        <translation>&amp;Загрузить файлы примеров для проверки</translation>
    </message>
    <message>
        <source>Tarnwick &amp;FAQ</source>
        <extracomment>Tarnwick is the maker&apos;s name; FAQ: the page of frequently asked questions on its web site.</extracomment>
        <translation>Tarnwick: &amp;вопросы и ответы</translation>
    </message>
    <message>
        <source>&amp;Watch Old Demo Video</source>
        <translation>&amp;Посмотреть старое демонстрационное видео</translation>
    </message>
    <message>
        <source>&amp;Additional Help</source>
        <extracomment>Shows how to contact the maker.</extracomment>
        <translation>&amp;Дополнительная помощь</translation>
    </message>
    <message>
        <source>&amp;Go To Tarnwick.example For More Apps</source>
        <extracomment>Opens the maker&apos;s web site, Tarnwick.example (kept as it is), which offers more programs.</extracomment>
        <translation>&amp;Ещё программы на Tarnwick.example</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Questions? Please contact Team Tarnwick at %1</source>
        <extracomment>%1 is the address of the maker&apos;s contact page; Tarnwick is the maker&apos;s name.</extracomment>
        <translation>Есть вопросы? Свяжитесь с командой Tarnwick: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Largest picture</source>
        <extracomment>A slide size: the size of the largest picture of the movie.</extracomment>
        <translation>Наибольшее изображение</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A slide size in pixels: width x height.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Many To One vs. One To One</source>
        <extracomment>The frame around the choice of mode: all files into one movie, or one movie per file.</extracomment>
        <translation>Многие в один или один к одному</translation>
    </message>
    <message>
        <source>Convert many GIF files to one animated SWF file (many to one)</source>
        <translation>Преобразовать несколько файлов GIF в один анимированный SWF (многие в один)</translation>
    </message>
    <message>
        <source>Delay between images (in seconds):</source>
        <translation>Задержка между изображениями (в секундах):</translation>
    </message>
    <message>
        <source>Convert each GIF file into a SWF file (one to one)</source>
        <translation>Преобразовать каждый файл GIF в отдельный файл SWF (один к одному)</translation>
    </message>
    <message>
        <source>Save Results To This Folder</source>
        <translation>Сохранять результаты в эту папку</translation>
    </message>
    <message>
        <source>Download &quot;Flash Movie Player&quot; To View SWF File Results</source>
        <translation>Скачать «Flash Movie Player» для просмотра файлов SWF</translation>
    </message>
    <message>
        <source>If an output file exists:</source>
        <translation>Если файл уже существует:</translation>
    </message>
    <message>
        <source>Replace it</source>
        <extracomment>What to do with an output file that exists already; &quot;Keep both&quot; saves the new movie under a new name.</extracomment>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Сохранить оба</translation>
    </message>
    <message>
        <source>Skip the file</source>
        <translation>Пропустить файл</translation>
    </message>
    <message>
        <source>Slide size (many to one):</source>
        <translation>Размер слайда (многие в один):</translation>
    </message>
    <message>
        <source>Must be numeric entry.</source>
        <extracomment>Shown when the delay box is left with a text that is not a number.</extracomment>
        <translation>Введите число.</translation>
    </message>
    <message>
        <source>Play the slideshow once, then stop (many to one)</source>
        <extracomment>A check box: the movie of many pictures stops on its last picture instead of starting over.</extracomment>
        <translation>Показать слайд-шоу один раз и остановить (многие в один)</translation>
    </message>
    <message>
        <source>Movie name:</source>
        <extracomment>The label of the many-to-one movie&apos;s name (without &quot;.swf&quot;).</extracomment>
        <translation>Имя ролика:</translation>
    </message>
</context>
<context>
    <name>OutputFolder</name>
    <message>
        <source>The output folder %1 does not exist.</source>
        <translation>Папка для сохранения %1 не существует.</translation>
    </message>
    <message>
        <source>Create it?</source>
        <extracomment>Asked after the output folder was found missing; the answers are Yes and No.</extracomment>
        <translation>Создать её?</translation>
    </message>
    <message>
        <source>Could not create the output folder %1: %2</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>Не удалось создать папку для сохранения %1: %2</translation>
    </message>
    <message>
        <source>Cannot write to the output folder %1: %2</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>Невозможно записать в папку для сохранения %1: %2</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%L1 of %L2</source>
        <extracomment>On the progress bar: the file being converted, of how many.</extracomment>
        <translation>%L1 из %L2</translation>
    </message>
    <message>
        <source>, %1</source>
        <extracomment>On the progress bar, after the count: the time left.</extracomment>
        <translation>, %1</translation>
    </message>
    <message>
        <source>about %L1 s left</source>
        <extracomment>The time a conversion still needs, in seconds.</extracomment>
        <translation>осталось около %L1 с</translation>
    </message>
    <message>
        <source>about %L1 min left</source>
        <extracomment>The time a conversion still needs, in minutes.</extracomment>
        <translation>осталось около %L1 мин</translation>
    </message>
    <message>
        <source>about %L1 h %L2 min left</source>
        <extracomment>The time a conversion still needs, in hours and minutes.</extracomment>
        <translation>осталось около %L1 ч %L2 мин</translation>
    </message>
    <message numerus="yes">
        <source>Making one movie of %Ln files</source>
        <translation>
            <numerusform>Создание одного ролика из %Ln файла</numerusform>
            <numerusform>Создание одного ролика из %Ln файлов</numerusform>
            <numerusform>Создание одного ролика из %Ln файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln slides</source>
        <extracomment>On the progress bar while one movie is made: the inputs done, of how many.</extracomment>
        <translation>
            <numerusform>%L1 из %Ln слайда</numerusform>
            <numerusform>%L1 из %Ln слайдов</numerusform>
            <numerusform>%L1 из %Ln слайдов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunMessages</name>
    <message>
        <source>as %1</source>
        <extracomment>Beside a file in the final message: the name its movie was saved as.</extracomment>
        <translation>под именем %1</translation>
    </message>
    <message>
        <source>%1 exists</source>
        <extracomment>Beside a file in the final message: the output file that made the run skip it.</extracomment>
        <translation>%1 уже есть</translation>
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
            <numerusform>%Ln файл сохранён под новым именем, так как его имя было занято:</numerusform>
            <numerusform>%Ln файла сохранены под новыми именами, так как их имена были заняты:</numerusform>
            <numerusform>%Ln файлов сохранено под новыми именами, так как их имена были заняты:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were skipped, since their output exists:</source>
        <extracomment>Heads the list of files not converted, as the user chose for output files that exist.</extracomment>
        <translation>
            <numerusform>%Ln файл пропущен, так как его результат уже есть:</numerusform>
            <numerusform>%Ln файла пропущены, так как их результаты уже есть:</numerusform>
            <numerusform>%Ln файлов пропущено, так как их результаты уже есть:</numerusform>
        </translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Файлы не добавлены.</translation>
    </message>
    <message>
        <source>Done.</source>
        <extracomment>The first line of the message that ends a conversion that succeeded.</extracomment>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>SWF file created: %1</source>
        <translation>Создан файл SWF: %1</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln files could not be read and were left out:</source>
        <extracomment>%1 files left out of the movie, of %n the movie was to hold.</extracomment>
        <translation>
            <numerusform>Пропущены нечитаемые файлы (%L1 из %Ln):</numerusform>
            <numerusform>Пропущены нечитаемые файлы (%L1 из %Ln):</numerusform>
            <numerusform>Пропущены нечитаемые файлы (%L1 из %Ln):</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was there already and is kept.</source>
        <extracomment>%1 is the path of a movie from an earlier run, which this run did not replace.</extracomment>
        <translation>%1 уже существовал и не изменён.</translation>
    </message>
    <message>
        <source>Output SWF files are located in %1</source>
        <translation>Файлы SWF находятся в %1</translation>
    </message>
    <message>
        <source>Conversion failed.</source>
        <translation>Преобразование не удалось.</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln files could not be read:</source>
        <translation>
            <numerusform>Нечитаемые файлы (%L1 из %Ln):</numerusform>
            <numerusform>Нечитаемые файлы (%L1 из %Ln):</numerusform>
            <numerusform>Нечитаемые файлы (%L1 из %Ln):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln files could not be converted:</source>
        <translation>
            <numerusform>Файлы, которые не удалось преобразовать (%L1 из %Ln):</numerusform>
            <numerusform>Файлы, которые не удалось преобразовать (%L1 из %Ln):</numerusform>
            <numerusform>Файлы, которые не удалось преобразовать (%L1 из %Ln):</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped.</source>
        <extracomment>The first line of the message that ends a conversion the user stopped.</extracomment>
        <translation>Остановлено.</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln files were converted before the stop.</source>
        <translation>
            <numerusform>До остановки преобразовано %L1 из %Ln файла.</numerusform>
            <numerusform>До остановки преобразовано %L1 из %Ln файлов.</numerusform>
            <numerusform>До остановки преобразовано %L1 из %Ln файлов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files could not be converted:</source>
        <translation>
            <numerusform>Не удалось преобразовать %Ln файл:</numerusform>
            <numerusform>Не удалось преобразовать %Ln файла:</numerusform>
            <numerusform>Не удалось преобразовать %Ln файлов:</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing converted.</source>
        <translation>Ничего не преобразовано.</translation>
    </message>
    <message>
        <source>%1 exists already, and existing output files are to be skipped.</source>
        <extracomment>%1 is the movie&apos;s path; the user chose to skip output files that exist.</extracomment>
        <translation>%1 уже существует, а существующие файлы результатов пропускаются.</translation>
    </message>
    <message>
        <source>Could not start %1</source>
        <extracomment>%1 is the converter&apos;s path.</extracomment>
        <translation>Не удалось запустить %1</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <extracomment>%1 is the converter&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Не удалось запустить %1: %2</translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <extracomment>%1 is the converter&apos;s name, gif2swf.</extracomment>
        <translation>%1 аварийно завершился</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <extracomment>The last line of a list of files cut short.</extracomment>
        <translation>
            <numerusform>и ещё %Ln</numerusform>
            <numerusform>и ещё %Ln</numerusform>
            <numerusform>и ещё %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <extracomment>After the link in the final message was clicked and the desktop could not show the movie&apos;s folder; %1 is the folder.</extracomment>
        <translation>Не удалось открыть папку %1.</translation>
    </message>
    <message>
        <source>The delay must be a number of seconds from %1 to %2, for example %3.</source>
        <extracomment>Why a many-to-one conversion failed: the delay box holds no usable number. %1 and %2 are the shortest and longest delay, %3 an example, each as the user&apos;s language writes numbers.</extracomment>
        <translation>Задержка должна быть числом секунд от %1 до %2, например %3.</translation>
    </message>
    <message>
        <source>The movie name &quot;%1&quot; cannot be a file name: it must not be empty, hold any of \ / : * ? &quot; &lt; &gt; |, end in a dot or a blank, or be a device name such as CON.</source>
        <extracomment>%1 is the movie name as typed on the options tab.</extracomment>
        <translation>Имя ролика &quot;%1&quot; не может быть именем файла: оно не должно быть пустым, содержать символы \ / : * ? &quot; &lt; &gt; |, оканчиваться точкой или пробелом или быть именем устройства, например CON.</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <extracomment>A failure&apos;s description in the error report, as the system words it.</extracomment>
        <translation>Недопустимый вызов процедуры или аргумент</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <extracomment>A failure&apos;s description in the error report, as the system words it.</extracomment>
        <translation>Деление на ноль</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <extracomment>A failure&apos;s description in the error report, as the system words it.</extracomment>
        <translation>Индекс вне допустимого диапазона</translation>
    </message>
</context>
<context>
    <name>Samples</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Открыть папку с этими файлами примеров (чтобы просмотреть их перед работой)?</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Hide this at next startup</source>
        <translation>Не показывать при следующем запуске</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <source>GIF Files</source>
        <translation>Файлы GIF</translation>
    </message>
    <message>
        <source>Conversion Options</source>
        <translation>Параметры преобразования</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Add Files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <source>Clear List</source>
        <extracomment>Removes every file from the list.</extracomment>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Начать преобразование</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Shown only while files are being converted: stops the conversion.</extracomment>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Standard</source>
        <extracomment>The toolbar&apos;s name, which screen readers read.</extracomment>
        <translation>Стандартная</translation>
    </message>
</context>
</TS>
