<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz_UZ" sourcelanguage="en">
  <context>
    <name>QAbstractFileIconProvider</name>
    <message>
      <source>Drive</source>
      <translation>Disk</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Fayl</translation>
    </message>
    <message>
      <source>Folder</source>
      <translation>Papka</translation>
    </message>
    <message>
      <source>Shortcut</source>
      <translation>Yorliq</translation>
    </message>
    <message>
      <source>Unknown</source>
      <translation>Noma'lum</translation>
    </message>
  </context>
  <context>
    <name>QAbstractSpinBox</name>
    <message>
      <source>&amp;Select All</source>
      <translation>&amp;Hammasini tanlash</translation>
    </message>
    <message>
      <source>&amp;Step up</source>
      <translation>&amp;Oshirish</translation>
    </message>
    <message>
      <source>Step &amp;down</source>
      <translation>&amp;Kamaytirish</translation>
    </message>
  </context>
  <context>
    <name>QCupsJobWidget</name>
    <message>
      <source>Banner Pages</source>
      <translation>Sarlavha varaqlari</translation>
    </message>
    <message>
      <source>Billing information:</source>
      <translation>Hisob ma'lumoti:</translation>
    </message>
    <message>
      <source>Classified</source>
      <translation>Maxfiy</translation>
    </message>
    <message>
      <source>Confidential</source>
      <translation>Ichki foydalanish uchun</translation>
    </message>
    <message>
      <source>Day (06:00 to 17:59)</source>
      <translation>Kunduzi (06:00 dan 17:59 gacha)</translation>
    </message>
    <message>
      <source>End:</source>
      <translation>Oxirida:</translation>
    </message>
    <message>
      <source>Hold Indefinitely</source>
      <translation>Kutib turilsin</translation>
    </message>
    <message>
      <source>Job</source>
      <translation>Navbat</translation>
    </message>
    <message>
      <source>Job Control</source>
      <translation>Chop etish navbati</translation>
    </message>
    <message>
      <source>Job priority:</source>
      <translation>Navbatdagi ustuvorligi:</translation>
    </message>
    <message>
      <source>Night (18:00 to 05:59)</source>
      <translation>Kechasi (18:00 dan 05:59 gacha)</translation>
    </message>
    <message>
      <source>None</source>
      <translation>Yo'q</translation>
    </message>
    <message>
      <source>Print Immediately</source>
      <translation>Darhol</translation>
    </message>
    <message>
      <source>Scheduled printing:</source>
      <translation>Qachon chop etilsin:</translation>
    </message>
    <message>
      <source>Second Shift (16:00 to 23:59)</source>
      <translation>Ikkinchi smena (16:00 dan 23:59 gacha)</translation>
    </message>
    <message>
      <source>Secret</source>
      <translation>Sir</translation>
    </message>
    <message>
      <source>Specific Time</source>
      <translation>Belgilangan vaqtda</translation>
    </message>
    <message>
      <source>Standard</source>
      <translation>Oddiy</translation>
    </message>
    <message>
      <source>Start:</source>
      <translation>Boshida:</translation>
    </message>
    <message>
      <source>Third Shift (00:00 to 07:59)</source>
      <translation>Uchinchi smena (00:00 dan 07:59 gacha)</translation>
    </message>
    <message>
      <source>Top Secret</source>
      <translation>O'ta maxfiy</translation>
    </message>
    <message>
      <source>Unclassified</source>
      <translation>Maxfiy emas</translation>
    </message>
    <message>
      <source>Weekend (Saturday to Sunday)</source>
      <translation>Dam olish kunlari (shanba va yakshanba)</translation>
    </message>
  </context>
  <context>
    <name>QCupsPrinterSupport</name>
    <message>
      <source>Authentication Needed</source>
      <translation>Kirish kerak</translation>
    </message>
    <message>
      <source>Authentication needed to use %1 on %2.</source>
      <translation>%2 dagi %1 printeridan foydalanish uchun kirish kerak.</translation>
    </message>
    <message>
      <source>Authentication needed to use %1.</source>
      <translation>%1 printeridan foydalanish uchun kirish kerak.</translation>
    </message>
    <message>
      <source>Password:</source>
      <translation>Parol:</translation>
    </message>
    <message>
      <source>Username:</source>
      <translation>Foydalanuvchi nomi:</translation>
    </message>
  </context>
  <context>
    <name>QDialogButtonBox</name>
    <message>
      <source>&amp;Cancel</source>
      <translation>&amp;Bekor qilish</translation>
    </message>
    <message>
      <source>&amp;Close</source>
      <translation>&amp;Yopish</translation>
    </message>
    <message>
      <source>&amp;No</source>
      <translation>&amp;Yo'q</translation>
    </message>
    <message>
      <source>&amp;OK</source>
      <translation>&amp;Yaxshi</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>&amp;Saqlash</translation>
    </message>
    <message>
      <source>&amp;Yes</source>
      <translation>&amp;Ha</translation>
    </message>
    <message>
      <source>Abort</source>
      <translation>To'xtatish</translation>
    </message>
    <message>
      <source>Apply</source>
      <translation>Qo'llash</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Bekor qilish</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Yopish</translation>
    </message>
    <message>
      <source>Close without Saving</source>
      <translation>Saqlamasdan yopish</translation>
    </message>
    <message>
      <source>Discard</source>
      <translation>Saqlamaslik</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Yordam</translation>
    </message>
    <message>
      <source>Ignore</source>
      <translation>E'tibor bermaslik</translation>
    </message>
    <message>
      <source>N&amp;o to All</source>
      <translation>Hammasiga y&amp;o'q</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>Yaxshi</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>Ochish</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>Qaytarish</translation>
    </message>
    <message>
      <source>Restore Defaults</source>
      <translation>Asl holiga qaytarish</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>Qayta urinish</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>Saqlash</translation>
    </message>
    <message>
      <source>Save All</source>
      <translation>Hammasini saqlash</translation>
    </message>
    <message>
      <source>Yes to &amp;All</source>
      <translation>&amp;Hammasiga ha</translation>
    </message>
  </context>
  <context>
    <name>QFileDialog</name>
    <message>
      <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
      <translation>%1
Papka topilmadi.
Papka nomi to'g'ri yozilganini tekshiring.</translation>
    </message>
    <message>
      <source>%1
File not found.
Please verify the correct file name was given.</source>
      <translation>%1
Fayl topilmadi.
Fayl nomi to'g'ri yozilganini tekshiring.</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to replace it?</source>
      <translation>%1 allaqachon bor.
Uning o'rniga yozilsinmi?</translation>
    </message>
    <message>
      <source>&amp;Choose</source>
      <translation>&amp;Tanlash</translation>
    </message>
    <message>
      <source>&amp;Delete</source>
      <translation>&amp;O'chirish</translation>
    </message>
    <message>
      <source>&amp;New Folder</source>
      <translation>&amp;Yangi papka</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>&amp;Ochish</translation>
    </message>
    <message>
      <source>&amp;Rename</source>
      <translation>&amp;Nomini o'zgartirish</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>&amp;Saqlash</translation>
    </message>
    <message>
      <source>'%1' is write protected.
Do you want to delete it anyway?</source>
      <translation>"%1" yozishdan himoyalangan.
Baribir o'chirilsinmi?</translation>
    </message>
    <message>
      <source>All Files (*)</source>
      <translation>Barcha fayllar (*)</translation>
    </message>
    <message>
      <source>All files (*)</source>
      <translation>Barcha fayllar (*)</translation>
    </message>
    <message>
      <source>Are you sure you want to delete '%1'?</source>
      <translation>"%1" o'chirilsinmi?</translation>
    </message>
    <message>
      <source>Back</source>
      <translation>Orqaga</translation>
    </message>
    <message>
      <source>Change to detail view mode</source>
      <translation>Batafsil ko'rinish</translation>
    </message>
    <message>
      <source>Change to list view mode</source>
      <translation>Ro'yxat ko'rinishi</translation>
    </message>
    <message>
      <source>Could not delete directory.</source>
      <translation>Papkani o'chirib bo'lmadi.</translation>
    </message>
    <message>
      <source>Create New Folder</source>
      <translation>Yangi papka yaratish</translation>
    </message>
    <message>
      <source>Create a New Folder</source>
      <translation>Yangi papka yaratish</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>O'chirish</translation>
    </message>
    <message>
      <source>Detail View</source>
      <translation>Batafsil</translation>
    </message>
    <message>
      <source>Directories</source>
      <translation>Papkalar</translation>
    </message>
    <message>
      <source>Directory:</source>
      <translation>Papka:</translation>
    </message>
    <message>
      <source>Drive</source>
      <translation>Disk</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Fayl</translation>
    </message>
    <message>
      <source>File &amp;name:</source>
      <translation>Fayl &amp;nomi:</translation>
    </message>
    <message>
      <source>Files</source>
      <translation>Fayllar</translation>
    </message>
    <message>
      <source>Files of type:</source>
      <translation>Fayl turi:</translation>
    </message>
    <message>
      <source>Find Directory</source>
      <translation>Papkani tanlash</translation>
    </message>
    <message>
      <source>Folder</source>
      <translation>Papka</translation>
    </message>
    <message>
      <source>Forward</source>
      <translation>Oldinga</translation>
    </message>
    <message>
      <source>Go back</source>
      <translation>Orqaga qaytish</translation>
    </message>
    <message>
      <source>Go forward</source>
      <translation>Oldinga o'tish</translation>
    </message>
    <message>
      <source>Go to the parent directory</source>
      <translation>Yuqori papkaga o'tish</translation>
    </message>
    <message>
      <source>List View</source>
      <translation>Ro'yxat</translation>
    </message>
    <message>
      <source>List of places and bookmarks</source>
      <translation>Joylar va xatcho'plar</translation>
    </message>
    <message>
      <source>Look in:</source>
      <translation>Papka:</translation>
    </message>
    <message>
      <source>New Folder</source>
      <translation>Yangi papka</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>Ochish</translation>
    </message>
    <message>
      <source>Parent Directory</source>
      <translation>Yuqori papka</translation>
    </message>
    <message>
      <source>Recent Places</source>
      <translation>Yaqinda ochilgan joylar</translation>
    </message>
    <message>
      <source>Remove</source>
      <translation>Ro'yxatdan olib tashlash</translation>
    </message>
    <message>
      <source>Save As</source>
      <translation>Boshqa nom bilan saqlash</translation>
    </message>
    <message>
      <source>Shortcut</source>
      <translation>Yorliq</translation>
    </message>
    <message>
      <source>Show </source>
      <translation>Ko'rsatish: </translation>
    </message>
    <message>
      <source>Show &amp;hidden files</source>
      <translation>&amp;Yashirin fayllarni ko'rsatish</translation>
    </message>
    <message>
      <source>Sidebar</source>
      <translation>Yon panel</translation>
    </message>
    <message>
      <source>Unknown</source>
      <translation>Noma'lum</translation>
    </message>
  </context>
  <context>
    <name>QFileSystemModel</name>
    <message>
      <source>&lt;b&gt;The name "%1" cannot be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</source>
      <translation>&lt;b&gt;"%1" nomini ishlatib bo'lmaydi.&lt;/b&gt;&lt;p&gt;Boshqa nom yozing: qisqaroq yoki tinish belgilarisiz.</translation>
    </message>
    <message>
      <source>Computer</source>
      <translation>Kompyuter</translation>
    </message>
    <message>
      <source>Date Modified</source>
      <translation>O'zgargan sana</translation>
    </message>
    <message>
      <source>Invalid filename</source>
      <translation>Noto'g'ri fayl nomi</translation>
    </message>
    <message>
      <source>My Computer</source>
      <translation>Kompyuter</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>Nomi</translation>
    </message>
    <message>
      <source>Size</source>
      <translation>Hajmi</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>Turi</translation>
    </message>
  </context>
  <context>
    <name>QGnomeTheme</name>
    <message>
      <source>&amp;Cancel</source>
      <translation>&amp;Bekor qilish</translation>
    </message>
    <message>
      <source>&amp;Close</source>
      <translation>&amp;Yopish</translation>
    </message>
    <message>
      <source>&amp;OK</source>
      <translation>&amp;Yaxshi</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>&amp;Saqlash</translation>
    </message>
    <message>
      <source>Close without Saving</source>
      <translation>Saqlamasdan yopish</translation>
    </message>
  </context>
  <context>
    <name>QLineEdit</name>
    <message>
      <source>&amp;Copy</source>
      <translation>&amp;Nusxa olish</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>&amp;Qo'yish</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>&amp;Qaytarish</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>&amp;Bekor qilish</translation>
    </message>
    <message>
      <source>Cu&amp;t</source>
      <translation>&amp;Kesish</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>O'chirish</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>Hammasini tanlash</translation>
    </message>
  </context>
  <context>
    <name>QMessageBox</name>
    <message>
      <source>Help</source>
      <translation>Yordam</translation>
    </message>
    <message>
      <source>Hide Details...</source>
      <translation>Batafsilni yashirish</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>Yaxshi</translation>
    </message>
    <message>
      <source>Show Details...</source>
      <translation>Batafsil...</translation>
    </message>
  </context>
  <context>
    <name>QPPDOptionsModel</name>
    <message>
      <source>Name</source>
      <translation>Nomi</translation>
    </message>
    <message>
      <source>Value</source>
      <translation>Qiymati</translation>
    </message>
  </context>
  <context>
    <name>QPageSetupWidget</name>
    <message>
      <source>Cicero (CC)</source>
      <translation>Sitsero (CC)</translation>
    </message>
    <message>
      <source>Custom</source>
      <translation>Boshqa o'lcham</translation>
    </message>
    <message>
      <source>Form</source>
      <translation>Shakl</translation>
    </message>
    <message>
      <source>Height:</source>
      <translation>Bo'yi:</translation>
    </message>
    <message>
      <source>Inches (in)</source>
      <translation>Dyuym (in)</translation>
    </message>
    <message>
      <source>Landscape</source>
      <translation>Yotiq</translation>
    </message>
    <message>
      <source>Margins</source>
      <translation>Chetlar</translation>
    </message>
    <message>
      <source>Millimeters (mm)</source>
      <translation>Millimetr (mm)</translation>
    </message>
    <message>
      <source>Orientation</source>
      <translation>Yo'nalish</translation>
    </message>
    <message>
      <source>Page Layout</source>
      <translation>Sahifa joylashuvi</translation>
    </message>
    <message>
      <source>Page order:</source>
      <translation>Sahifalar tartibi:</translation>
    </message>
    <message>
      <source>Page size:</source>
      <translation>Qog'oz o'lchami:</translation>
    </message>
    <message>
      <source>Pages per sheet:</source>
      <translation>Varaqdagi sahifalar:</translation>
    </message>
    <message>
      <source>Paper</source>
      <translation>Qog'oz</translation>
    </message>
    <message>
      <source>Paper source:</source>
      <translation>Qog'oz manbai:</translation>
    </message>
    <message>
      <source>Pica (P̸)</source>
      <translation>Pika (P̸)</translation>
    </message>
    <message>
      <source>Points (pt)</source>
      <translation>Punkt (pt)</translation>
    </message>
    <message>
      <source>Portrait</source>
      <translation>Tik</translation>
    </message>
    <message>
      <source>Reverse landscape</source>
      <translation>Teskari yotiq</translation>
    </message>
    <message>
      <source>Reverse portrait</source>
      <translation>Teskari tik</translation>
    </message>
    <message>
      <source>Width:</source>
      <translation>Eni:</translation>
    </message>
    <message>
      <source>bottom margin</source>
      <translation>pastki chet</translation>
    </message>
    <message>
      <source>left margin</source>
      <translation>chap chet</translation>
    </message>
    <message>
      <source>right margin</source>
      <translation>o'ng chet</translation>
    </message>
    <message>
      <source>top margin</source>
      <translation>yuqori chet</translation>
    </message>
  </context>
  <context>
    <name>QPageSize</name>
    <message>
      <source>Custom</source>
      <translation>Boshqa o'lcham</translation>
    </message>
    <message>
      <source>Custom (%1CC x %2CC)</source>
      <translation>Boshqa o'lcham (%1CC x %2CC)</translation>
    </message>
    <message>
      <source>Custom (%1DD x %2DD)</source>
      <translation>Boshqa o'lcham (%1DD x %2DD)</translation>
    </message>
    <message>
      <source>Custom (%1in x %2in)</source>
      <translation>Boshqa o'lcham (%1in x %2in)</translation>
    </message>
    <message>
      <source>Custom (%1mm x %2mm)</source>
      <translation>Boshqa o'lcham (%1mm x %2mm)</translation>
    </message>
    <message>
      <source>Custom (%1pc x %2pc)</source>
      <translation>Boshqa o'lcham (%1pc x %2pc)</translation>
    </message>
    <message>
      <source>Custom (%1pt x %2pt)</source>
      <translation>Boshqa o'lcham (%1pt x %2pt)</translation>
    </message>
    <message>
      <source>Double Postcard</source>
      <translation>Ikki baravar pochta kartochkasi</translation>
    </message>
    <message>
      <source>Envelope B4</source>
      <translation>Konvert B4</translation>
    </message>
    <message>
      <source>Envelope B5</source>
      <translation>Konvert B5</translation>
    </message>
    <message>
      <source>Envelope B6</source>
      <translation>Konvert B6</translation>
    </message>
    <message>
      <source>Envelope C0</source>
      <translation>Konvert C0</translation>
    </message>
    <message>
      <source>Envelope C1</source>
      <translation>Konvert C1</translation>
    </message>
    <message>
      <source>Envelope C2</source>
      <translation>Konvert C2</translation>
    </message>
    <message>
      <source>Envelope C3</source>
      <translation>Konvert C3</translation>
    </message>
    <message>
      <source>Envelope C4</source>
      <translation>Konvert C4</translation>
    </message>
    <message>
      <source>Envelope C5</source>
      <translation>Konvert C5</translation>
    </message>
    <message>
      <source>Envelope C6</source>
      <translation>Konvert C6</translation>
    </message>
    <message>
      <source>Envelope C65</source>
      <translation>Konvert C65</translation>
    </message>
    <message>
      <source>Envelope C7</source>
      <translation>Konvert C7</translation>
    </message>
    <message>
      <source>Envelope Chou 3</source>
      <translation>Konvert Chou 3</translation>
    </message>
    <message>
      <source>Envelope Chou 4</source>
      <translation>Konvert Chou 4</translation>
    </message>
    <message>
      <source>Envelope DL</source>
      <translation>Konvert DL</translation>
    </message>
    <message>
      <source>Envelope Invite</source>
      <translation>Konvert Invite</translation>
    </message>
    <message>
      <source>Envelope Italian</source>
      <translation>Konvert Italian</translation>
    </message>
    <message>
      <source>Envelope Kaku 2</source>
      <translation>Konvert Kaku 2</translation>
    </message>
    <message>
      <source>Envelope Kaku 3</source>
      <translation>Konvert Kaku 3</translation>
    </message>
    <message>
      <source>Envelope Monarch</source>
      <translation>Konvert Monarch</translation>
    </message>
    <message>
      <source>Envelope PRC 1</source>
      <translation>Konvert PRC 1</translation>
    </message>
    <message>
      <source>Envelope PRC 10</source>
      <translation>Konvert PRC 10</translation>
    </message>
    <message>
      <source>Envelope PRC 2</source>
      <translation>Konvert PRC 2</translation>
    </message>
    <message>
      <source>Envelope PRC 3</source>
      <translation>Konvert PRC 3</translation>
    </message>
    <message>
      <source>Envelope PRC 4</source>
      <translation>Konvert PRC 4</translation>
    </message>
    <message>
      <source>Envelope PRC 5</source>
      <translation>Konvert PRC 5</translation>
    </message>
    <message>
      <source>Envelope PRC 6</source>
      <translation>Konvert PRC 6</translation>
    </message>
    <message>
      <source>Envelope PRC 7</source>
      <translation>Konvert PRC 7</translation>
    </message>
    <message>
      <source>Envelope PRC 8</source>
      <translation>Konvert PRC 8</translation>
    </message>
    <message>
      <source>Envelope PRC 9</source>
      <translation>Konvert PRC 9</translation>
    </message>
    <message>
      <source>Envelope Personal</source>
      <translation>Konvert Personal</translation>
    </message>
    <message>
      <source>Envelope US 10</source>
      <translation>Konvert US 10</translation>
    </message>
    <message>
      <source>Envelope US 11</source>
      <translation>Konvert US 11</translation>
    </message>
    <message>
      <source>Envelope US 12</source>
      <translation>Konvert US 12</translation>
    </message>
    <message>
      <source>Envelope US 14</source>
      <translation>Konvert US 14</translation>
    </message>
    <message>
      <source>Envelope US 9</source>
      <translation>Konvert US 9</translation>
    </message>
    <message>
      <source>Envelope You 4</source>
      <translation>Konvert You 4</translation>
    </message>
    <message>
      <source>Postcard</source>
      <translation>Pochta kartochkasi</translation>
    </message>
  </context>
  <context>
    <name>QPlatformTheme</name>
    <message>
      <source>&amp;No</source>
      <translation>&amp;Yo'q</translation>
    </message>
    <message>
      <source>&amp;Yes</source>
      <translation>&amp;Ha</translation>
    </message>
    <message>
      <source>Abort</source>
      <translation>To'xtatish</translation>
    </message>
    <message>
      <source>Apply</source>
      <translation>Qo'llash</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Bekor qilish</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Yopish</translation>
    </message>
    <message>
      <source>Discard</source>
      <translation>Saqlamaslik</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Yordam</translation>
    </message>
    <message>
      <source>Ignore</source>
      <translation>E'tibor bermaslik</translation>
    </message>
    <message>
      <source>N&amp;o to All</source>
      <translation>Hammasiga y&amp;o'q</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>Yaxshi</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>Ochish</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>Qaytarish</translation>
    </message>
    <message>
      <source>Restore Defaults</source>
      <translation>Asl holiga qaytarish</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>Qayta urinish</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>Saqlash</translation>
    </message>
    <message>
      <source>Save All</source>
      <translation>Hammasini saqlash</translation>
    </message>
    <message>
      <source>Yes to &amp;All</source>
      <translation>&amp;Hammasiga ha</translation>
    </message>
  </context>
  <context>
    <name>QPrintDialog</name>
    <message>
      <source>%1 already exists.
Do you want to overwrite it?</source>
      <translation>%1 allaqachon bor.
Uning ustiga yozilsinmi?</translation>
    </message>
    <message>
      <source>%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.</source>
      <translation>"%1" noto'g'ri yozilgan. Sahifalarni vergul (,) bilan ajrating, oraliqni chiziqcha (-) bilan yozing; oraliqlar bir-birining ustiga tushmasin.</translation>
    </message>
    <message>
      <source>%1 is a directory.
Please choose a different file name.</source>
      <translation>%1 — papka.
Boshqa fayl nomini tanlang.</translation>
    </message>
    <message>
      <source>&amp;Options &lt;&lt;</source>
      <translation>&amp;Sozlamalar &lt;&lt;</translation>
    </message>
    <message>
      <source>&amp;Options &gt;&gt;</source>
      <translation>&amp;Sozlamalar &gt;&gt;</translation>
    </message>
    <message>
      <source>&amp;Print</source>
      <translation>&amp;Chop etish</translation>
    </message>
    <message>
      <source>All Pages</source>
      <translation>Barcha sahifalar</translation>
    </message>
    <message>
      <source>Automatic</source>
      <translation>Avtomatik</translation>
    </message>
    <message>
      <source>Bottom to Top, Left to Right</source>
      <translation>Pastdan yuqoriga, chapdan o'ngga</translation>
    </message>
    <message>
      <source>Bottom to Top, Right to Left</source>
      <translation>Pastdan yuqoriga, o'ngdan chapga</translation>
    </message>
    <message>
      <source>Custom</source>
      <translation>Boshqa o'lcham</translation>
    </message>
    <message>
      <source>Duplex Settings Conflicts</source>
      <translation>Ikki tomonlama chop etish sozlamalari zid</translation>
    </message>
    <message>
      <source>Even Pages</source>
      <translation>Juft sahifalar</translation>
    </message>
    <message>
      <source>File %1 is not writable.
Please choose a different file name.</source>
      <translation>%1 fayliga yozib bo'lmaydi.
Boshqa fayl nomini tanlang.</translation>
    </message>
    <message>
      <source>Invalid Pages Definition</source>
      <translation>Sahifalar noto'g'ri yozilgan</translation>
    </message>
    <message>
      <source>Left to Right, Bottom to Top</source>
      <translation>Chapdan o'ngga, pastdan yuqoriga</translation>
    </message>
    <message>
      <source>Left to Right, Top to Bottom</source>
      <translation>Chapdan o'ngga, yuqoridan pastga</translation>
    </message>
    <message>
      <source>Local file</source>
      <translation>Shu kompyuterdagi fayl</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>Yaxshi</translation>
    </message>
    <message>
      <source>Odd Pages</source>
      <translation>Toq sahifalar</translation>
    </message>
    <message>
      <source>Options 'Pages Per Sheet' and 'Page Set' cannot be used together.
Please turn one of those options off.</source>
      <translation>"Varaqdagi sahifalar" va "Qaysi sahifalar" birga ishlamaydi.
Ulardan birini o'chiring.</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>Chop etish</translation>
    </message>
    <message>
      <source>Print To File ...</source>
      <translation>Faylga chop etish...</translation>
    </message>
    <message>
      <source>Print to File (PDF)</source>
      <translation>Faylga chop etish (PDF)</translation>
    </message>
    <message>
      <source>Right to Left, Bottom to Top</source>
      <translation>O'ngdan chapga, pastdan yuqoriga</translation>
    </message>
    <message>
      <source>Right to Left, Top to Bottom</source>
      <translation>O'ngdan chapga, yuqoridan pastga</translation>
    </message>
    <message>
      <source>There are conflicts in duplex settings. Do you want to fix them?</source>
      <translation>Ikki tomonlama chop etish sozlamalari bir-biriga zid. Tuzatilsinmi?</translation>
    </message>
    <message>
      <source>Top to Bottom, Left to Right</source>
      <translation>Yuqoridan pastga, chapdan o'ngga</translation>
    </message>
    <message>
      <source>Top to Bottom, Right to Left</source>
      <translation>Yuqoridan pastga, o'ngdan chapga</translation>
    </message>
    <message>
      <source>Write PDF file</source>
      <translation>PDF fayl yozish</translation>
    </message>
  </context>
  <context>
    <name>QPrintPreviewDialog</name>
    <message>
      <source>First page</source>
      <translation>Birinchi sahifa</translation>
    </message>
    <message>
      <source>Fit page</source>
      <translation>Sahifa bo'yicha</translation>
    </message>
    <message>
      <source>Fit width</source>
      <translation>Eni bo'yicha</translation>
    </message>
    <message>
      <source>Landscape</source>
      <translation>Yotiq</translation>
    </message>
    <message>
      <source>Last page</source>
      <translation>Oxirgi sahifa</translation>
    </message>
    <message>
      <source>Next page</source>
      <translation>Keyingi sahifa</translation>
    </message>
    <message>
      <source>Page Setup</source>
      <translation>Sahifa sozlamalari</translation>
    </message>
    <message>
      <source>Page setup</source>
      <translation>Sahifa sozlamalari</translation>
    </message>
    <message>
      <source>Portrait</source>
      <translation>Tik</translation>
    </message>
    <message>
      <source>Previous page</source>
      <translation>Oldingi sahifa</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>Chop etish</translation>
    </message>
    <message>
      <source>Print Preview</source>
      <translation>Chop etishdan oldin ko'rish</translation>
    </message>
    <message>
      <source>Show facing pages</source>
      <translation>Yonma-yon ikki sahifa</translation>
    </message>
    <message>
      <source>Show overview of all pages</source>
      <translation>Barcha sahifalar</translation>
    </message>
    <message>
      <source>Show single page</source>
      <translation>Bitta sahifa</translation>
    </message>
    <message>
      <source>Zoom in</source>
      <translation>Kattalashtirish</translation>
    </message>
    <message>
      <source>Zoom out</source>
      <translation>Kichiklashtirish</translation>
    </message>
  </context>
  <context>
    <name>QPrintPropertiesDialog</name>
    <message>
      <source>Advanced Option Conflicts</source>
      <translation>Qo'shimcha sozlamalar zid</translation>
    </message>
    <message>
      <source>Job Options</source>
      <translation>Chop etish sozlamalari</translation>
    </message>
    <message>
      <source>Page Setup Conflicts</source>
      <translation>Sahifa sozlamalari zid</translation>
    </message>
    <message>
      <source>Printer Properties</source>
      <translation>Printer xossalari</translation>
    </message>
    <message>
      <source>There are conflicts in page setup options. Do you want to fix them?</source>
      <translation>Sahifa sozlamalari bir-biriga zid. Tuzatilsinmi?</translation>
    </message>
    <message>
      <source>There are conflicts in some advanced options. Do you want to fix them?</source>
      <translation>Ba'zi qo'shimcha sozlamalar bir-biriga zid. Tuzatilsinmi?</translation>
    </message>
  </context>
  <context>
    <name>QPrintPropertiesWidget</name>
    <message>
      <source>Advanced</source>
      <translation>Qo'shimcha</translation>
    </message>
    <message>
      <source>Form</source>
      <translation>Shakl</translation>
    </message>
    <message>
      <source>Page</source>
      <translation>Sahifa</translation>
    </message>
    <message>
      <source>There are conflicts in some options. Please fix them.</source>
      <translation>Ba'zi sozlamalar bir-biriga zid. Ularni tuzating.</translation>
    </message>
  </context>
  <context>
    <name>QPrintSettingsOutput</name>
    <message>
      <source>Collate</source>
      <translation>Nusxama-nusxa</translation>
    </message>
    <message>
      <source>Color</source>
      <translation>Rangli</translation>
    </message>
    <message>
      <source>Color Mode</source>
      <translation>Rang</translation>
    </message>
    <message>
      <source>Copies</source>
      <translation>Nusxalar</translation>
    </message>
    <message>
      <source>Copies:</source>
      <translation>Nusxalar soni:</translation>
    </message>
    <message>
      <source>Current Page</source>
      <translation>Joriy sahifa</translation>
    </message>
    <message>
      <source>Double Sided Printing</source>
      <translation>Ikki tomonlama chop etish</translation>
    </message>
    <message>
      <source>Form</source>
      <translation>Shakl</translation>
    </message>
    <message>
      <source>Grayscale</source>
      <translation>Oq-qora</translation>
    </message>
    <message>
      <source>Long side binding</source>
      <translation>Uzun tomondan</translation>
    </message>
    <message>
      <source>Off</source>
      <translation>O'chiq</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>Sozlamalar</translation>
    </message>
    <message>
      <source>Output Settings</source>
      <translation>Chop etish sozlamalari</translation>
    </message>
    <message>
      <source>Page Set:</source>
      <translation>Qaysi sahifalar:</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>Sahifalar</translation>
    </message>
    <message>
      <source>Pages from</source>
      <translation>Sahifalar:</translation>
    </message>
    <message>
      <source>Print all</source>
      <translation>Hammasi</translation>
    </message>
    <message>
      <source>Print range</source>
      <translation>Sahifalar</translation>
    </message>
    <message>
      <source>Reverse</source>
      <translation>Teskari tartibda</translation>
    </message>
    <message>
      <source>Selection</source>
      <translation>Tanlangan qism</translation>
    </message>
    <message>
      <source>Short side binding</source>
      <translation>Qisqa tomondan</translation>
    </message>
    <message>
      <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
      <translation>Sahifalarni vergul bilan ajratib yozing, oraliqni chiziqcha bilan: masalan, 3,5-7,9 yozilsa 3, 5, 6, 7 va 9-sahifalar chop etiladi.</translation>
    </message>
    <message>
      <source>to</source>
      <translation>–</translation>
    </message>
  </context>
  <context>
    <name>QPrintWidget</name>
    <message>
      <source>&amp;Name:</source>
      <translation>&amp;Nomi:</translation>
    </message>
    <message>
      <source>Form</source>
      <translation>Shakl</translation>
    </message>
    <message>
      <source>Location:</source>
      <translation>Joyi:</translation>
    </message>
    <message>
      <source>Output &amp;file:</source>
      <translation>&amp;Fayl:</translation>
    </message>
    <message>
      <source>P&amp;roperties</source>
      <translation>&amp;Xossalari</translation>
    </message>
    <message>
      <source>Preview</source>
      <translation>Ko'rib chiqish</translation>
    </message>
    <message>
      <source>Printer</source>
      <translation>Printer</translation>
    </message>
    <message>
      <source>Type:</source>
      <translation>Turi:</translation>
    </message>
  </context>
  <context>
    <name>QScrollBar</name>
    <message>
      <source>Bottom</source>
      <translation>Oxiriga</translation>
    </message>
    <message>
      <source>Left edge</source>
      <translation>Chap chetga</translation>
    </message>
    <message>
      <source>Page down</source>
      <translation>Bir sahifa pastga</translation>
    </message>
    <message>
      <source>Page left</source>
      <translation>Bir sahifa chapga</translation>
    </message>
    <message>
      <source>Page right</source>
      <translation>Bir sahifa o'ngga</translation>
    </message>
    <message>
      <source>Page up</source>
      <translation>Bir sahifa yuqoriga</translation>
    </message>
    <message>
      <source>Right edge</source>
      <translation>O'ng chetga</translation>
    </message>
    <message>
      <source>Scroll down</source>
      <translation>Pastga</translation>
    </message>
    <message>
      <source>Scroll here</source>
      <translation>Shu yerga</translation>
    </message>
    <message>
      <source>Scroll left</source>
      <translation>Chapga</translation>
    </message>
    <message>
      <source>Scroll right</source>
      <translation>O'ngga</translation>
    </message>
    <message>
      <source>Scroll up</source>
      <translation>Yuqoriga</translation>
    </message>
    <message>
      <source>Top</source>
      <translation>Boshiga</translation>
    </message>
  </context>
  <context>
    <name>QUnicodeControlCharacterMenu</name>
    <message>
      <source>FSI First strong isolate</source>
      <translation>FSI Birinchi kuchli belgi bo'yicha ajratilgan qism</translation>
    </message>
    <message>
      <source>Insert Unicode control character</source>
      <translation>Unicode boshqaruv belgisini qo'yish</translation>
    </message>
    <message>
      <source>LRE Start of left-to-right embedding</source>
      <translation>LRE Chapdan o'ngga ichki matn boshi</translation>
    </message>
    <message>
      <source>LRI Left-to-right isolate</source>
      <translation>LRI Chapdan o'ngga ajratilgan qism</translation>
    </message>
    <message>
      <source>LRM Left-to-right mark</source>
      <translation>LRM Chapdan o'ngga belgisi</translation>
    </message>
    <message>
      <source>LRO Start of left-to-right override</source>
      <translation>LRO Majburiy chapdan o'ngga boshi</translation>
    </message>
    <message>
      <source>PDF Pop directional formatting</source>
      <translation>PDF Yo'nalish formati oxiri</translation>
    </message>
    <message>
      <source>PDI Pop directional isolate</source>
      <translation>PDI Ajratilgan qism oxiri</translation>
    </message>
    <message>
      <source>RLE Start of right-to-left embedding</source>
      <translation>RLE O'ngdan chapga ichki matn boshi</translation>
    </message>
    <message>
      <source>RLI Right-to-left isolate</source>
      <translation>RLI O'ngdan chapga ajratilgan qism</translation>
    </message>
    <message>
      <source>RLM Right-to-left mark</source>
      <translation>RLM O'ngdan chapga belgisi</translation>
    </message>
    <message>
      <source>RLO Start of right-to-left override</source>
      <translation>RLO Majburiy o'ngdan chapga boshi</translation>
    </message>
    <message>
      <source>ZWJ Zero width joiner</source>
      <translation>ZWJ Kengliksiz bog'lovchi</translation>
    </message>
    <message>
      <source>ZWNJ Zero width non-joiner</source>
      <translation>ZWNJ Kengliksiz ajratuvchi</translation>
    </message>
    <message>
      <source>ZWSP Zero width space</source>
      <translation>ZWSP Kengliksiz bo'shliq</translation>
    </message>
  </context>
  <context>
    <name>QWidgetTextControl</name>
    <message>
      <source>&amp;Copy</source>
      <translation>&amp;Nusxa olish</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>&amp;Qo'yish</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>&amp;Qaytarish</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>&amp;Bekor qilish</translation>
    </message>
    <message>
      <source>Copy &amp;Link Location</source>
      <translation>&amp;Havola manzilidan nusxa olish</translation>
    </message>
    <message>
      <source>Cu&amp;t</source>
      <translation>&amp;Kesish</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>O'chirish</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>Hammasini tanlash</translation>
    </message>
  </context>
</TS>
