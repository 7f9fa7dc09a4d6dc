<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <location filename="../src/gui/shell/AboutPage.cpp" line="47"/>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/AboutPage.ui" line="80"/>
        <source>Switch the interface language</source>
        <translation>تبديل لغة الواجهة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/AboutPage.ui" line="117"/>
        <source>Shut the computer down after the backup</source>
        <translation>ايقاف تشغيل وندوز بعد عملية النسخ الاحتياطي</translation>
    </message>
</context>
<context>
    <name>AppointmentModel</name>
    <message>
        <location filename="../src/gui/side/AppointmentModel.cpp" line="45"/>
        <source>Date Time</source>
        <translation>التاريخ الوقت</translation>
    </message>
    <message>
        <location filename="../src/gui/side/AppointmentModel.cpp" line="45"/>
        <source>Note</source>
        <translation>ملاحظات</translation>
    </message>
</context>
<context>
    <name>BackupControl</name>
    <message>
        <location filename="../src/gui/data/BackupControl.cpp" line="59"/>
        <location filename="../src/gui/data/BackupControl.cpp" line="85"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../src/gui/data/BackupControl.cpp" line="120"/>
        <source>Backup</source>
        <translation>نسخ احتياطي</translation>
    </message>
    <message>
        <location filename="../src/gui/data/BackupControl.cpp" line="128"/>
        <location filename="../src/gui/data/BackupControl.cpp" line="180"/>
        <source>Wait</source>
        <translation>انتظر</translation>
    </message>
    <message>
        <location filename="../src/gui/data/BackupControl.cpp" line="134"/>
        <source>Copy Error : </source>
        <translation>خطأ في النسخ : </translation>
    </message>
    <message>
        <location filename="../src/gui/data/BackupControl.cpp" line="138"/>
        <location filename="../src/gui/data/BackupControl.cpp" line="219"/>
        <source>Backup saved: %1</source>
        <translation>حفظت النسخة الاحتياطية: %1</translation>
    </message>
    <message>
        <location filename="../src/gui/data/BackupControl.cpp" line="162"/>
        <source>Daily backup failed: %1</source>
        <translation>فشل النسخ الاحتياطي اليومي: %1</translation>
    </message>
    <message>
        <location filename="../src/gui/data/BackupControl.cpp" line="172"/>
        <source>No database is open.</source>
        <translation>لا توجد قاعدة بيانات مفتوحة.</translation>
    </message>
    <message>
        <location filename="../src/gui/data/BackupControl.cpp" line="211"/>
        <source>No company has a year database to save.</source>
        <translation>لا توجد لأي شركة قاعدة بيانات سنة لحفظها.</translation>
    </message>
    <message>
        <location filename="../src/gui/data/BackupControl.cpp" line="222"/>
        <source>(old backups that could not be deleted: %1)</source>
        <translation>(نسخ قديمة تعذر حذفها: %1)</translation>
    </message>
    <message>
        <location filename="../src/gui/data/BackupControl.cpp" line="234"/>
        <source>The backup at exit failed:
%1

Exit anyway?</source>
        <translation>فشل النسخ الاحتياطي عند الخروج:
%1

هل تريد الخروج على أي حال؟</translation>
    </message>
    <message>
        <location filename="../src/gui/data/BackupControl.cpp" line="294"/>
        <source>Wait ftp Start</source>
        <translation>انتظر بدء النسخ إلى ftp</translation>
    </message>
    <message>
        <location filename="../src/gui/data/BackupControl.cpp" line="332"/>
        <source>Copy To ftp</source>
        <translation>النسخ إلى ftp</translation>
    </message>
    <message>
        <location filename="../src/gui/data/BackupControl.cpp" line="341"/>
        <source>Wait ftp End</source>
        <translation>انتظر انتهاء النسخ إلى ftp</translation>
    </message>
    <message>
        <location filename="../src/gui/data/BackupControl.cpp" line="350"/>
        <source>Copied to FTP: %1</source>
        <translation>نسخ إلى خادم FTP: %1</translation>
    </message>
    <message>
        <location filename="../src/gui/data/BackupControl.cpp" line="352"/>
        <source>FTP copy cancelled: %1 (the local backup stays)</source>
        <translation>ألغي النسخ إلى FTP: %1 (النسخة المحلية باقية)</translation>
    </message>
    <message>
        <location filename="../src/gui/data/BackupControl.cpp" line="354"/>
        <source>FTP copy failed: %1 - %2 (the local backup stays)</source>
        <translation>فشل النسخ إلى FTP: %1 - %2 (النسخة المحلية باقية)</translation>
    </message>
</context>
<context>
    <name>BalancesModel</name>
    <message>
        <location filename="../src/gui/accounts/BalancesModel.cpp" line="91"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/BalancesModel.cpp" line="93"/>
        <source>Debit</source>
        <translation>مدين</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/BalancesModel.cpp" line="95"/>
        <source>Credit</source>
        <translation>دائن</translation>
    </message>
</context>
<context>
    <name>Banks</name>
    <message>
        <location filename="../src/core/accounts/Banks.cpp" line="25"/>
        <source>The bank name is longer than %1 characters.</source>
        <translation>اسم البنك أطول من %1 حرفاً.</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/Banks.cpp" line="31"/>
        <source>The bank could not be saved: %1</source>
        <translation>تعذر حفظ البنك: %1</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/Banks.cpp" line="36"/>
        <source>This bank is no longer in the list.</source>
        <translation>لم يعد هذا البنك في القائمة.</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/Banks.cpp" line="55"/>
        <location filename="../src/core/accounts/Banks.cpp" line="71"/>
        <source>The banks could not be read: %1</source>
        <translation>تعذرت قراءة البنوك: %1</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/Banks.cpp" line="149"/>
        <source>The bank could not be deleted: %1</source>
        <translation>تعذر حذف البنك: %1</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/Banks.cpp"/>
        <source>The bank&apos;s name</source>
        <translation>اسم البنك</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/Banks.cpp"/>
        <source>The cheque layout</source>
        <translation>تصميم الشيك</translation>
    </message>
</context>
<context>
    <name>CarryOver</name>
    <message>
        <location filename="../src/core/shell/CarryOver.cpp" line="1"/>
        <source>No year database is open.</source>
        <translation>لا توجد قاعدة بيانات سنة مفتوحة.</translation>
    </message>
    <message>
        <location filename="../src/core/shell/CarryOver.cpp" line="1"/>
        <source>The year %1 is open read-only.</source>
        <translation>السنة %1 مفتوحة للقراءة فقط.</translation>
    </message>
    <message>
        <location filename="../src/core/shell/CarryOver.cpp" line="1"/>
        <source>There is no year %1 (%2) to carry over from.</source>
        <translation>لا توجد السنة %1 (%2) لنقل الأرصدة منها.</translation>
    </message>
    <message>
        <location filename="../src/core/shell/CarryOver.cpp" line="1"/>
        <source>The balances of the year %1 were not carried over; nothing was changed.</source>
        <translation>لم تُنقل أرصدة السنة %1؛ لم يتغير شيء.</translation>
    </message>
    <message>
        <location filename="../src/core/shell/CarryOver.cpp" line="1"/>
        <source>The balances of the year %1 were carried over into the year %2 again.</source>
        <translation>أُعيد نقل أرصدة السنة %1 إلى السنة %2.</translation>
    </message>
    <message>
        <location filename="../src/core/shell/CarryOver.cpp" line="1"/>
        <source>Opening balances: %1 accounts</source>
        <translation>الأرصدة الافتتاحية: %1 حساب</translation>
    </message>
    <message>
        <location filename="../src/core/shell/CarryOver.cpp" line="1"/>
        <source>Opening cash: %1</source>
        <translation>رصيد الصندوق الافتتاحي: %1</translation>
    </message>
    <message>
        <location filename="../src/core/shell/CarryOver.cpp" line="1"/>
        <source>Opening stock: %1 items, total %2</source>
        <translation>بضاعة أول المدة: %1 مادة، بمجموع %2</translation>
    </message>
    <message>
        <location filename="../src/core/shell/CarryOver.cpp" line="1"/>
        <source>Serial numbers in stock carried: %1</source>
        <translation>الأرقام التسلسلية المنقولة مع المخزون: %1</translation>
    </message>
    <message>
        <location filename="../src/core/shell/CarryOver.cpp" line="1"/>
        <source>Opening balances and stock entered in the year %1 itself were kept.</source>
        <translation>بقيت الأرصدة والبضاعة الافتتاحية المدخلة في السنة %1 نفسها كما هي.</translation>
    </message>
    <message>
        <location filename="../src/core/shell/CarryOver.cpp" line="1"/>
        <source>The year %1 has changed since its balances were carried over into the year %2.
Do you want to carry the balances over again now?</source>
        <translation>تغيرت السنة %1 بعد نقل أرصدتها إلى السنة %2.
هل تريد إعادة نقل الأرصدة الآن؟</translation>
    </message>
</context>
<context>
    <name>CashBook</name>
    <message>
        <location filename="../src/core/accounts/CashBook.cpp" line="30"/>
        <source>Opening Cash</source>
        <translation>صندوق أول المدة</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/CashBook.cpp" line="31"/>
        <source>Cash Sale</source>
        <translation>مبيعات نقداً</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/CashBook.cpp" line="32"/>
        <source>Credit Voucher</source>
        <translation>سند قبض</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/CashBook.cpp" line="33"/>
        <source>Cash Back from us</source>
        <translation>مرتجع منا نقداً</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/CashBook.cpp" line="35"/>
        <source>Cash Purchase</source>
        <translation>مشتريات نقداً</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/CashBook.cpp" line="36"/>
        <source>Payment Voucher</source>
        <translation>سند صرف</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/CashBook.cpp" line="37"/>
        <source>Cash BAck To Us </source>
        <translation>مرتجع إلينا نقداً</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/CashBook.cpp" line="39"/>
        <location filename="../src/core/accounts/CashBook.cpp" line="40"/>
        <source>Opening Balance</source>
        <translation>ذمم قديمة</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/CashBook.cpp" line="41"/>
        <source>Credit Sale</source>
        <translation>مبيعات مؤجلة</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/CashBook.cpp" line="42"/>
        <source>Credit Back from us</source>
        <translation>مرتجع منا مؤجل</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/CashBook.cpp" line="44"/>
        <source>Credit Purchase</source>
        <translation>مشتريات مؤجلة</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/CashBook.cpp" line="46"/>
        <source>Credit BAck To Us </source>
        <translation>مرتجع إلينا مؤجل</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/CashBook.cpp" line="48"/>
        <source>To Partners </source>
        <translation>استحقاق للشركاء</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/CashBook.cpp" line="50"/>
        <source>Salary </source>
        <translation>رواتب</translation>
    </message>
</context>
<context>
    <name>CashDatePanel</name>
    <message>
        <location filename="../src/gui/accounts/CashDatePanel.ui" line="21"/>
        <source>Date Option</source>
        <translation>خيار التاريخ</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashDatePanel.ui" line="27"/>
        <source>&amp;All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashDatePanel.ui" line="34"/>
        <source>This &amp;Month</source>
        <translation>هذا الشهر</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashDatePanel.ui" line="41"/>
        <source>Month</source>
        <translation>شهر ما</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashDatePanel.ui" line="48"/>
        <source>Up to day</source>
        <translation>حتى اليوم</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashDatePanel.ui" line="55"/>
        <source>&amp;Today</source>
        <translation>هذا اليوم</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashDatePanel.ui" line="62"/>
        <source>Day</source>
        <translation>يوم ما</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashDatePanel.ui" line="74"/>
        <source>The month</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashDatePanel.ui" line="100"/>
        <source>One day back</source>
        <translation>يوم سابق</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashDatePanel.ui" line="110"/>
        <source>One day on</source>
        <translation>يوم تالٍ</translation>
    </message>
</context>
<context>
    <name>CashPage</name>
    <message>
        <location filename="../src/gui/accounts/CashPage.ui" line="21"/>
        <location filename="../src/gui/accounts/CashPage.ui" line="152"/>
        <source>Balance</source>
        <translation>الرصيد   </translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashPage.ui" line="43"/>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashPage.ui" line="50"/>
        <source>Copy to Excel</source>
        <translation>نسخ لإكسل</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashPage.ui" line="106"/>
        <source>Debit -</source>
        <translation>مدين -</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashPage.ui" line="129"/>
        <source>Credit +</source>
        <translation>دائن +</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashPage.cpp" line="68"/>
        <source>Cash </source>
        <translation>الصندوق</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashPage.cpp" line="71"/>
        <source>use Ex button for the other table</source>
        <translation>استخدم زر Ex للجدول الآخر</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashPage.cpp" line="115"/>
        <source>The cash book could not be filled:</source>
        <translation>تعذر ملء دفتر الصندوق:</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashPage.cpp" line="146"/>
        <location filename="../src/gui/accounts/CashPage.cpp" line="153"/>
        <source>The cash book could not be read:</source>
        <translation>تعذرت قراءة دفتر الصندوق:</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashInstall.cpp" line="25"/>
        <source>Cash   ALL: </source>
        <translation>الصندوق الكلي: </translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashInstall.cpp" line="27"/>
        <source>Cash Today: </source>
        <translation>صندوق اليوم: </translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashInstall.cpp" line="55"/>
        <source>The cash could not be read:</source>
        <translation>تعذرت قراءة الصندوق:</translation>
    </message>
</context>
<context>
    <name>CashRowsModel</name>
    <message>
        <location filename="../src/gui/accounts/CashRowsModel.cpp" line="191"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashRowsModel.cpp" line="193"/>
        <location filename="../src/gui/accounts/CashRowsModel.cpp" line="208"/>
        <source>Kind</source>
        <translation>النوع</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashRowsModel.cpp" line="195"/>
        <source>Voucher No.</source>
        <translation>رقم السند</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashRowsModel.cpp" line="197"/>
        <location filename="../src/gui/accounts/CashRowsModel.cpp" line="212"/>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashRowsModel.cpp" line="199"/>
        <source>Debit -</source>
        <translation>مدين -</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashRowsModel.cpp" line="201"/>
        <source>Credit +</source>
        <translation>دائن +</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashRowsModel.cpp" line="210"/>
        <source>No.</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashRowsModel.cpp" line="214"/>
        <source>Debit</source>
        <translation>مدين</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/CashRowsModel.cpp" line="216"/>
        <source>Credit</source>
        <translation>دائن</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <location filename="../src/core/items/Catalogue.cpp" line="227"/>
        <source>The price</source>
        <translation>السعر</translation>
    </message>
    <message>
        <location filename="../src/core/items/Catalogue.cpp" line="239"/>
        <source>The minimum</source>
        <translation>الحد الأدنى</translation>
    </message>
    <message>
        <location filename="../src/core/items/Catalogue.cpp" line="262"/>
        <source>The item code</source>
        <translation>رمز العنصر</translation>
    </message>
    <message>
        <location filename="../src/core/items/Catalogue.cpp" line="268"/>
        <source>The description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location filename="../src/core/items/Catalogue.cpp" line="269"/>
        <source>The location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <location filename="../src/core/items/Catalogue.cpp" line="270"/>
        <source>The size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <location filename="../src/core/items/Catalogue.cpp" line="271"/>
        <source>The note</source>
        <translation>الملاحظة</translation>
    </message>
    <message>
        <location filename="../src/core/items/Catalogue.cpp"/>
        <source>The kind&apos;s name</source>
        <translation>اسم النوع</translation>
    </message>
</context>
<context>
    <name>CatalogueCardTab</name>
    <message>
        <location filename="../src/gui/items/CatalogueCardTab.ui" line="9"/>
        <source>* Item Code</source>
        <translation>* الترميز</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueCardTab.ui" line="23"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueCardTab.ui" line="37"/>
        <source>* Item Kind</source>
        <translation>* نوع العنصر</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueCardTab.ui" line="51"/>
        <source>Sale Price</source>
        <translation>سعر البيع</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueCardTab.ui" line="65"/>
        <source>Min/stock</source>
        <translation>الحد الأدنى</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueCardTab.ui" line="79"/>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueCardTab.ui" line="93"/>
        <source>Item Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueCardTab.ui" line="107"/>
        <source>Note</source>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueCardTab.ui" line="121"/>
        <source>Is Service</source>
        <translation>خدمة</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueCardTab.ui" line="135"/>
        <source>Quick Key(1..24)</source>
        <translation>مفتاح سريع (1..24)</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueCardTab.ui" line="149"/>
        <source>Part Of</source>
        <translation>جزء من</translation>
    </message>
</context>
<context>
    <name>CatalogueCodesTab</name>
    <message>
        <location filename="../src/gui/items/CatalogueCodesTab.ui" line="26"/>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueCodesTab.ui" line="43"/>
        <source>View Price</source>
        <translation>إظهار السعر</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueCodesTab.ui" line="118"/>
        <source>New Item</source>
        <translation>إضافة عنصر</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueCodesTab.ui" line="125"/>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueCodesTab.ui" line="132"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueCodesTab.ui" line="139"/>
        <source>Print Table</source>
        <translation>طباعة جدول</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueCodesTab.ui" line="146"/>
        <source>Copy to Excel</source>
        <translation>نسخ لإكسل</translation>
    </message>
</context>
<context>
    <name>CatalogueKindsTab</name>
    <message>
        <location filename="../src/gui/items/CatalogueKindsTab.ui" line="25"/>
        <source>Item Kind Id</source>
        <translation>رقم نوع العنصر</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueKindsTab.ui" line="30"/>
        <source>Item Kinds</source>
        <translation>أنواع العناصر</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueKindsTab.ui" line="40"/>
        <source>Add Item Kind</source>
        <translation>إضافة نوع عنصر</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueKindsTab.ui" line="47"/>
        <source>Delete Item Kind</source>
        <translation>حذف نوع عنصر</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueKindsTab.ui" line="65"/>
        <source>Import Codes From All.txt</source>
        <translation>استيراد الترميزات من All.txt</translation>
    </message>
</context>
<context>
    <name>CatalogueModel</name>
    <message>
        <location filename="../src/gui/items/CatalogueModel.cpp" line="189"/>
        <source>Item Code</source>
        <translation>الترميز</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueModel.cpp" line="191"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueModel.cpp" line="193"/>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueModel.cpp" line="195"/>
        <source>Kind</source>
        <translation>النوع</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueModel.cpp" line="197"/>
        <source>ISize</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueModel.cpp" line="199"/>
        <source>Not Les than</source>
        <translation>الحد الأدنى</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueModel.cpp" line="201"/>
        <source>Rate</source>
        <translation>السعر</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueModel.cpp" line="203"/>
        <source>IsService</source>
        <translation>خدمة</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CatalogueModel.cpp" line="205"/>
        <source>OfCount</source>
        <translation>عدد الأجزاء</translation>
    </message>
</context>
<context>
    <name>CataloguePage</name>
    <message>
        <location filename="../src/gui/items/CataloguePage.ui" line="25"/>
        <source>Item Codes Table</source>
        <translation>جدول العناصر</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CataloguePage.ui" line="30"/>
        <source>Item Card</source>
        <translation>بطاقة عنصر</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CataloguePage.ui" line="35"/>
        <source>Item Kinds</source>
        <translation>أنواع العناصر</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CataloguePage.cpp" line="244"/>
        <source>of</source>
        <translation>من</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CataloguePage.cpp" line="255"/>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <location filename="../src/gui/items/CataloguePage.cpp" line="255"/>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>ChangeGuard</name>
    <message>
        <location filename="../src/core/shell/ChangeGuard.cpp" line="12"/>
        <source>You can change only the current year data!!!</source>
        <translation>لا يمكنك أن تغير إلا بيانات السنة الحالية فقط!!!</translation>
    </message>
    <message>
        <location filename="../src/core/shell/ChangeGuard.cpp" line="23"/>
        <source>Password required 3 times to Edit</source>
        <translation>مطلوب إدخال كلمة المرور 3 مرات للتعديل</translation>
    </message>
</context>
<context>
    <name>ChequeFieldPanel</name>
    <message>
        <location filename="../src/gui/accounts/ChequeFieldPanel.ui" line="37"/>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/ChequeFieldPanel.ui" line="44"/>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/ChequeFieldPanel.ui" line="60"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/ChequeFieldPanel.ui" line="67"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/ChequeFieldPanel.ui" line="74"/>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/ChequeFieldPanel.ui" line="81"/>
        <source>En Text Amount</source>
        <translation>En Text Amount</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/ChequeFieldPanel.ui" line="88"/>
        <source>Ar Text Amount</source>
        <translation>Ar Text Amount</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/ChequeFieldPanel.ui" line="95"/>
        <source>Account Only</source>
        <translation>Account Only</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/ChequeFieldPanel.ui" line="105"/>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/ChequeFieldPanel.ui" line="122"/>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/ChequeFieldPanel.ui" line="139"/>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/ChequeFieldPanel.ui" line="156"/>
        <source>Width</source>
        <translation>Width</translation>
    </message>
</context>
<context>
    <name>ChequeLayout</name>
    <message>
        <location filename="../src/core/accounts/ChequeLayout.cpp" line="194"/>
        <source>The cheque layout of this bank could not be read (at character %1).</source>
        <translation>تعذرت قراءة تصميم الشيك لهذا البنك (عند الحرف %1).</translation>
    </message>
</context>
<context>
    <name>ClaimListModel</name>
    <message>
        <location filename="../src/gui/side/ClaimListModel.cpp" line="81"/>
        <source>No.</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimListModel.cpp" line="83"/>
        <source>Item</source>
        <translation>العنصر</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimListModel.cpp" line="85"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimListModel.cpp" line="87"/>
        <source>Serial No.</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimListModel.cpp" line="89"/>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimListModel.cpp" line="91"/>
        <source>Returned from</source>
        <translation>مرتجع من</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimListModel.cpp" line="93"/>
        <source>Returned to</source>
        <translation>مرتجع إلى</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimListModel.cpp" line="95"/>
        <source>Sent</source>
        <translation>أرسل للمورد</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimListModel.cpp" line="97"/>
        <source>Came back</source>
        <translation>عاد إلينا</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimListModel.cpp" line="99"/>
        <source>Handed back</source>
        <translation>سُلّم للزبون</translation>
    </message>
</context>
<context>
    <name>ClaimPage</name>
    <message>
        <location filename="../src/gui/side/ClaimPage.ui" line="7"/>
        <location filename="../src/gui/side/ClaimPage.cpp" line="63"/>
        <source>Warranty claims</source>
        <translation>مطالبات الضمان</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimPage.ui" line="9"/>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimPage.ui" line="10"/>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimPage.ui" line="15"/>
        <source>Received from the customer</source>
        <translation>استلام من الزبون</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimPage.ui" line="15"/>
        <source>Item</source>
        <translation>العنصر</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimPage.ui" line="15"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimPage.ui" line="15"/>
        <source>Serial No.</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimPage.ui" line="15"/>
        <location filename="../src/gui/side/ClaimPage.ui" line="16"/>
        <location filename="../src/gui/side/ClaimPage.ui" line="17"/>
        <location filename="../src/gui/side/ClaimPage.ui" line="18"/>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimPage.ui" line="15"/>
        <source>Claim No.</source>
        <translation>رقم سند التسليم</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimPage.ui" line="15"/>
        <source>Returned from</source>
        <translation>مرتجع من</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimPage.ui" line="15"/>
        <location filename="../src/gui/side/ClaimPage.ui" line="17"/>
        <source>Report</source>
        <translation>تقرير</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimPage.ui" line="16"/>
        <source>Returned to</source>
        <translation>مرتجع إلى</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimPage.ui" line="16"/>
        <source>Supplier</source>
        <translation>المورد</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimPage.ui" line="16"/>
        <source>Note No.</source>
        <translation>رقم السند</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimPage.ui" line="16"/>
        <location filename="../src/gui/side/ClaimPage.ui" line="17"/>
        <location filename="../src/gui/side/ClaimPage.ui" line="18"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimPage.ui" line="17"/>
        <source>Compensation</source>
        <translation>قيمة التعويض</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimPage.ui" line="17"/>
        <location filename="../src/gui/side/ClaimPage.ui" line="18"/>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimPage.ui" line="18"/>
        <source>Handed back to the customer</source>
        <translation>تسليم إلى الزبون</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimPage.ui" line="18"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimPage.cpp" line="135"/>
        <source>The claims could not be read.</source>
        <translation>تعذرت قراءة المطالبات.</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimPage.cpp" line="189"/>
        <source>Save the changes of claim %1?</source>
        <translation>هل تريد حفظ تعديلات المطالبة %1؟</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimPage.cpp" line="271"/>
        <source>Error in Date</source>
        <translation>خطأ في التاريخ</translation>
    </message>
    <message>
        <location filename="../src/gui/side/ClaimPage.cpp" line="287"/>
        <source>The amount &quot;%1&quot; is not a number.</source>
        <translation>المبلغ &quot;%1&quot; ليس رقماً.</translation>
    </message>
</context>
<context>
    <name>Claims</name>
    <message>
        <location filename="../src/core/side/Claims.cpp" line="68"/>
        <location filename="../src/core/side/Claims.cpp" line="89"/>
        <source>The claim was not recorded.</source>
        <translation>لم تُسجَّل المطالبة.</translation>
    </message>
    <message>
        <location filename="../src/core/side/Claims.cpp" line="77"/>
        <source>The serial number has %1 characters; a claim keeps at most %2.</source>
        <translation>الرقم التسلسلي من %1 حرفاً؛ تحفظ المطالبة %2 حرفاً على الأكثر.</translation>
    </message>
    <message>
        <location filename="../src/core/side/Claims.cpp" line="179"/>
        <source>The report has %1 characters; a report holds at most %2.</source>
        <translation>التقرير من %1 حرفاً؛ يتسع التقرير لـ %2 حرفاً على الأكثر.</translation>
    </message>
    <message>
        <location filename="../src/core/side/Claims.cpp" line="184"/>
        <source>Choose the supplier the item was sent to.</source>
        <translation>اختر المورد الذي أُرسل إليه العنصر.</translation>
    </message>
    <message>
        <location filename="../src/core/side/Claims.cpp" line="186"/>
        <source>The note number must be a positive whole number.</source>
        <translation>يجب أن يكون رقم السند عدداً صحيحاً موجباً.</translation>
    </message>
    <message>
        <location filename="../src/core/side/Claims.cpp" line="188"/>
        <source>Enter the date the item was sent to the supplier.</source>
        <translation>أدخل تاريخ إرسال العنصر إلى المورد.</translation>
    </message>
    <message>
        <location filename="../src/core/side/Claims.cpp" line="190"/>
        <source>The item cannot come back from a supplier before it was sent to one.</source>
        <translation>لا يمكن أن يعود العنصر من المورد قبل إرساله إليه.</translation>
    </message>
    <message>
        <location filename="../src/core/side/Claims.cpp" line="192"/>
        <source>Enter the date the item came back from the supplier.</source>
        <translation>أدخل تاريخ عودة العنصر من المورد.</translation>
    </message>
    <message>
        <location filename="../src/core/side/Claims.cpp" line="194"/>
        <source>Enter the date the item was handed back to the customer.</source>
        <translation>أدخل تاريخ تسليم العنصر إلى الزبون.</translation>
    </message>
    <message>
        <location filename="../src/core/side/Claims.cpp" line="196"/>
        <source>An amount cannot be negative.</source>
        <translation>لا يمكن أن يكون المبلغ سالباً.</translation>
    </message>
    <message>
        <location filename="../src/core/side/Claims.cpp" line="199"/>
        <source>The item cannot be sent to the supplier before the claim was recorded.</source>
        <translation>لا يمكن إرسال العنصر إلى المورد قبل تسجيل المطالبة.</translation>
    </message>
    <message>
        <location filename="../src/core/side/Claims.cpp" line="201"/>
        <source>The item cannot come back before it was sent to the supplier.</source>
        <translation>لا يمكن أن يعود العنصر قبل إرساله إلى المورد.</translation>
    </message>
    <message>
        <location filename="../src/core/side/Claims.cpp" line="203"/>
        <source>The item cannot be handed back before the claim was recorded.</source>
        <translation>لا يمكن تسليم العنصر إلى الزبون قبل تسجيل المطالبة.</translation>
    </message>
    <message>
        <location filename="../src/core/side/Claims.cpp" line="212"/>
        <location filename="../src/core/side/Claims.cpp" line="239"/>
        <source>The claim is not in the list any more.</source>
        <translation>لم تعد المطالبة في القائمة.</translation>
    </message>
    <message>
        <location filename="../src/core/side/Claims.cpp" line="223"/>
        <source>The supplier is not in the address book any more.</source>
        <translation>لم يعد المورد في دفتر العناوين.</translation>
    </message>
    <message>
        <location filename="../src/core/side/Claims.cpp" line="235"/>
        <source>The claim was not saved.</source>
        <translation>لم تُحفظ المطالبة.</translation>
    </message>
    <message>
        <location filename="../src/core/side/Claims.cpp"/>
        <source>The serial number</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <location filename="../src/core/side/Claims.cpp"/>
        <source>The report</source>
        <translation>التقرير</translation>
    </message>
</context>
<context>
    <name>ConnectionParams</name>
    <message>
        <location filename="../src/core/data/DbEngine.cpp" line="9"/>
        <source>data folder %1</source>
        <translation>مجلد البيانات %1</translation>
    </message>
</context>
<context>
    <name>CustomerScreenControl</name>
    <message>
        <location filename="../src/gui/pos/CustomerScreen.cpp" line="87"/>
        <source>Customer Screen</source>
        <translation>شاشة الزبون</translation>
    </message>
</context>
<context>
    <name>DbSettings</name>
    <message>
        <location filename="../src/core/data/DbSettings.cpp" line="114"/>
        <source>The port of the server &quot;%1&quot; is not a number from 1 to 65535.</source>
        <translation>منفذ الخادم &quot;%1&quot; ليس رقماً من 1 إلى 65535.</translation>
    </message>
    <message>
        <location filename="../src/core/data/DbSettings.cpp" line="122"/>
        <source>The connection settings file %1 cannot be read:
%2

The file was left as it is. Enter the settings in the database options and save them (or use qarvel-admin set-connection), or repair the file.</source>
        <translation>لا يمكن قراءة ملف إعدادات الاتصال %1:
%2

تُرك الملف كما هو. أدخل الإعدادات في خيارات قاعدة البيانات واحفظها (أو استعمل qarvel-admin set-connection)، أو أصلح الملف.</translation>
    </message>
    <message>
        <location filename="../src/core/data/DbSettings.cpp" line="143"/>
        <source>It is a folder, not a file.</source>
        <translation>إنه مجلد وليس ملفاً.</translation>
    </message>
    <message>
        <location filename="../src/core/data/DbSettings.cpp" line="147"/>
        <location filename="../src/core/data/DbSettings.cpp" line="165"/>
        <source>It is %1 bytes long; a settings file has four short lines.</source>
        <translation>طوله %1 بايت؛ ملف الإعدادات أربعة أسطر قصيرة.</translation>
    </message>
    <message>
        <location filename="../src/core/data/DbSettings.cpp" line="169"/>
        <location filename="../src/core/data/DbSettings.cpp" line="175"/>
        <source>The file is empty.</source>
        <translation>الملف فارغ.</translation>
    </message>
    <message>
        <location filename="../src/core/data/DbSettings.cpp" line="189"/>
        <source>Line 1 (the server) holds control characters; the file may have been saved in another encoding or damaged.</source>
        <translation>السطر 1 (الخادم) يحوي محارف تحكم؛ ربما حُفظ الملف بترميز آخر أو تلف.</translation>
    </message>
    <message>
        <location filename="../src/core/data/DbSettings.cpp" line="201"/>
        <source>Line 2 (the login name) holds control characters.</source>
        <translation>السطر 2 (اسم الدخول) يحوي محارف تحكم.</translation>
    </message>
    <message>
        <location filename="../src/core/data/DbSettings.cpp" line="214"/>
        <source>Line 3 (the password) is not in the stored form.</source>
        <translation>السطر 3 (كلمة السر) ليس بالصيغة المحفوظة.</translation>
    </message>
    <message>
        <location filename="../src/core/data/DbSettings.cpp" line="235"/>
        <source>The server or the login name holds control characters.</source>
        <translation>يحتوي الخادم أو اسم الدخول على محارف تحكم.</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <location filename="../src/core/side/Diary.cpp" line="95"/>
        <source>Error in Date</source>
        <translation>خطأ- التاريخ غير صحيح</translation>
    </message>
    <message>
        <location filename="../src/core/side/Diary.cpp" line="101"/>
        <source>The note has %1 characters; a note holds at most %2.</source>
        <translation>في الملاحظة %1 حرفاً، ولا تتسع الملاحظة لأكثر من %2 حرفاً.</translation>
    </message>
    <message>
        <location filename="../src/core/side/Diary.cpp" line="117"/>
        <location filename="../src/core/side/Diary.cpp" line="131"/>
        <source>Error Not Added</source>
        <translation>خطأ، لم تتم الإضافة </translation>
    </message>
    <message>
        <location filename="../src/core/side/Diary.cpp" line="135"/>
        <location filename="../src/core/side/Diary.cpp" line="149"/>
        <source>The appointment is not in the diary any more.</source>
        <translation>لم يعد هذا الموعد موجوداً في المفكرة.</translation>
    </message>
    <message>
        <location filename="../src/core/side/Diary.cpp" line="145"/>
        <source>The appointment could not be deleted.</source>
        <translation>تعذّر حذف الموعد.</translation>
    </message>
    <message>
        <location filename="../src/core/side/Diary.cpp"/>
        <source>The note</source>
        <translation>الملاحظة</translation>
    </message>
</context>
<context>
    <name>DiaryPanel</name>
    <message>
        <location filename="../src/gui/side/DiaryPanel.ui" line="6"/>
        <source>Diary</source>
        <translation>المفكرة</translation>
    </message>
</context>
<context>
    <name>DocumentCost</name>
    <message>
        <location filename="../src/core/items/DocumentCost.cpp" line="38"/>
        <source>Unknown document kind %1</source>
        <translation>نوع مستند غير معروف %1</translation>
    </message>
</context>
<context>
    <name>DocumentHeaderPanel</name>
    <message>
        <location filename="../src/gui/documents/DocumentHeaderPanel.ui" line="6"/>
        <source>No.</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentHeaderPanel.ui" line="8"/>
        <source>Date:</source>
        <translation>التاريخ:</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentHeaderPanel.ui" line="10"/>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentHeaderPanel.ui" line="12"/>
        <source>Tel :</source>
        <translation>الهاتف:</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentHeaderPanel.ui" line="14"/>
        <source>Total Amount:</source>
        <translation>المبلغ الإجمالي:</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentHeaderPanel.ui" line="16"/>
        <source>Start Prepare:</source>
        <translation>بدء التجهيز:</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentHeaderPanel.ui" line="18"/>
        <source>User:</source>
        <translation>المستخدم:</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentHeaderPanel.ui" line="20"/>
        <source>T. Amm. Ind Out:</source>
        <translation>إجمالي المواد المصنعة:</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentHeaderPanel.ui" line="25"/>
        <source>New  Invoice</source>
        <translation>إضافة فاتورة </translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentHeaderPanel.ui" line="25"/>
        <source>Edit Invoice</source>
        <translation>تعديل فاتورة </translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentHeaderPanel.ui" line="25"/>
        <source>Del  Invoice</source>
        <translation>حذف الفاتورة</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentHeaderPanel.ui" line="25"/>
        <source>Cash / Debit</source>
        <translation>نقداً / مؤجل</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentHeaderPanel.ui" line="25"/>
        <source>Change Cash / Debit</source>
        <translation>تغيير نقداً / مؤجل</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentHeaderPanel.ui" line="26"/>
        <source>Cost</source>
        <translation>التكلفة</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentHeaderPanel.ui" line="26"/>
        <source>&amp;Pay V.</source>
        <translation>دفع له</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentHeaderPanel.ui" line="26"/>
        <source>&amp;Credit V.</source>
        <translation>قبض منه</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentHeaderPanel.ui" line="26"/>
        <source>Cheque</source>
        <translation>طباعة شيك</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentHeaderPanel.ui" line="26"/>
        <source>Print </source>
        <translation>طباعة الفاتورة</translation>
    </message>
</context>
<context>
    <name>DocumentLinesModel</name>
    <message>
        <location filename="../src/gui/documents/DocumentLinesModel.cpp" line="163"/>
        <source>No</source>
        <translation>م</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentLinesModel.cpp" line="163"/>
        <source>No.</source>
        <translation>م</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentLinesModel.cpp" line="165"/>
        <source>Item Code</source>
        <translation>رمز المادة</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentLinesModel.cpp" line="167"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentLinesModel.cpp" line="169"/>
        <source>Kind</source>
        <translation>النوع</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentLinesModel.cpp" line="171"/>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentLinesModel.cpp" line="173"/>
        <source>Qnty.</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentLinesModel.cpp" line="173"/>
        <source>Quantity</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentLinesModel.cpp" line="175"/>
        <source>Rate</source>
        <translation>السعر</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentLinesModel.cpp" line="177"/>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentLinesModel.cpp" line="179"/>
        <source>Note</source>
        <translation>ملاحظات</translation>
    </message>
</context>
<context>
    <name>DocumentLinesPanel</name>
    <message>
        <location filename="../src/gui/documents/DocumentLinesPanel.ui" line="8"/>
        <source>Barcode</source>
        <translation>الباركود</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentLinesPanel.ui" line="13"/>
        <source>In</source>
        <translation>مواد أولية</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentLinesPanel.ui" line="15"/>
        <source>Out </source>
        <translation>مواد مصنعة</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentLinesPanel.ui" line="17"/>
        <source>Delete Item</source>
        <translation>حذف عنصر</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentLinesPanel.ui" line="17"/>
        <source>Replace RowLocation</source>
        <translation>تبديل مواقع الأسطر</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentLinesPanel.ui" line="17"/>
        <source>New Code</source>
        <translation>ترميز جديد</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentLinesPanel.ui" line="17"/>
        <source>Copy Items to Excel</source>
        <translation>نسخ العناصر لإكسل</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentLinesPanel.ui" line="17"/>
        <source>Copy Bill Items</source>
        <translation>نسخ عناصر الفاتورة</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentLinesPanel.ui" line="17"/>
        <source>Paste Bill Items</source>
        <translation>لصق عناصر الفاتورة</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentLinesPanel.ui" line="17"/>
        <source>Copy Bill To File</source>
        <translation>نسخ عناصر الفاتورة إلى ملف</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentLinesPanel.ui" line="17"/>
        <source>Paste Bill From File</source>
        <translation>لصق عناصر الفاتورة من ملف</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentLinesPanel.ui" line="17"/>
        <source>Claim</source>
        <translation>مطالبة</translation>
    </message>
</context>
<context>
    <name>DocumentListModel</name>
    <message>
        <location filename="../src/gui/documents/DocumentListModel.cpp" line="62"/>
        <location filename="../src/gui/documents/DocumentListModel.cpp" line="84"/>
        <source>Cash</source>
        <translation>نقداً</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentListModel.cpp" line="62"/>
        <source>Debit</source>
        <translation>مؤجل</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentListModel.cpp" line="76"/>
        <source>No.</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentListModel.cpp" line="78"/>
        <source>Date:</source>
        <translation>التاريخ:</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentListModel.cpp" line="80"/>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentListModel.cpp" line="82"/>
        <source>Total Amount:</source>
        <translation>المبلغ الإجمالي:</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentListModel.cpp" line="86"/>
        <source>User:</source>
        <translation>المستخدم:</translation>
    </message>
</context>
<context>
    <name>DocumentSearchBar</name>
    <message>
        <location filename="../src/gui/documents/DocumentSearchBar.ui" line="9"/>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentSearchBar.ui" line="11"/>
        <source>Search for Item Code</source>
        <translation>بحث عن عنصر</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentSearchBar.ui" line="13"/>
        <source>Find Previous Item</source>
        <translation>بحث عن العنصر السابق</translation>
    </message>
</context>
<context>
    <name>DocumentSerials</name>
    <message>
        <location filename="../src/gui/items/DocumentSerials.cpp" line="32"/>
        <source>Item SNO</source>
        <translation>الأرقام التسلسلية للعنصر</translation>
    </message>
    <message>
        <location filename="../src/gui/items/DocumentSerials.cpp" line="33"/>
        <source>Invoice SNO</source>
        <translation>الأرقام التسلسلية للفاتورة</translation>
    </message>
</context>
<context>
    <name>Documents</name>
    <message>
        <location filename="../src/core/documents/Documents.cpp" line="382"/>
        <source>The note</source>
        <translation>الملاحظة</translation>
    </message>
</context>
<context>
    <name>DocumentsPage</name>
    <message>
        <location filename="../src/gui/documents/DocumentTexts.cpp" line="10"/>
        <source>Purchase Invoice</source>
        <translation>مشتريات</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentTexts.cpp" line="11"/>
        <source>Sale Bill</source>
        <translation>مبيعات</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentTexts.cpp" line="12"/>
        <source>Price List</source>
        <translation>عرض سعر</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentTexts.cpp" line="13"/>
        <source>Back To Us</source>
        <translation>مرتجع إلينا</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentTexts.cpp" line="14"/>
        <source>Back From Us</source>
        <translation>مرتجع منا</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentTexts.cpp" line="15"/>
        <source>Industrialization</source>
        <translation>تصنيع</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentsPage.cpp" line="245"/>
        <location filename="../src/gui/documents/DocumentsPageLines.cpp" line="45"/>
        <source>Out </source>
        <translation>مواد مصنعة</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentsPage.cpp" line="245"/>
        <location filename="../src/gui/documents/DocumentsPage.cpp" line="373"/>
        <location filename="../src/gui/documents/DocumentsPageLines.cpp" line="45"/>
        <source>In</source>
        <translation>مواد أولية</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentsPage.cpp" line="456"/>
        <source>Cash</source>
        <translation>نقداً</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentsPage.cpp" line="456"/>
        <source>Debit</source>
        <translation>مؤجل</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentsPageHeader.cpp" line="49"/>
        <source>Are you sure to delete the Invoice :</source>
        <translation>هل أنت متأكد أنك تريد حذف الفاتورة: </translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentsPageHeader.cpp" line="69"/>
        <source>Do you want to change the Invoice Kind: Cash/Debit ?</source>
        <translation>هل تريد تغيير حالة الفاتورة نقداً / مؤجل ?</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentsPageLines.cpp" line="167"/>
        <source>Are you sure to delete the Item :</source>
        <translation>هل أنت متأكد أنك تريد حذف العنصر: </translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentsPageLines.cpp" line="191"/>
        <source> Replace Location</source>
        <translation> تغيير الموضع</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentsPageLines.cpp" line="192"/>
        <source>Change ther row: (</source>
        <translation>التبديل بين السطر رقم: (</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentsPageLines.cpp" line="193"/>
        <source>) with the row No:</source>
        <translation>) والسطر رقم:</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentsPageSearch.cpp" line="62"/>
        <source>Press Enter to chose item </source>
        <translation>اضغط ادخال لاختيار عنصر</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentsPageClipboard.cpp" line="68"/>
        <source>Copy Bill To File</source>
        <translation>نسخ عناصر الفاتورة إلى ملف</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentsPageClipboard.cpp" line="90"/>
        <source>Paste Bill From File</source>
        <translation>لصق عناصر الفاتورة من ملف</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/DocumentsPage.cpp" line="477"/>
        <source>Payment/Invoice </source>
        <translation>دفعة عن الفاتورة </translation>
    </message>
</context>
<context>
    <name>EmployeeTab</name>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.ui" line="21"/>
        <source>Employees</source>
        <translation>الموظفون</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.ui" line="78"/>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.ui" line="95"/>
        <source>Position:</source>
        <translation>الوظيفة:</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.ui" line="112"/>
        <source>Tel:</source>
        <translation>هاتف:</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.ui" line="129"/>
        <source>Tel2:</source>
        <translation>هاتف2:</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.ui" line="146"/>
        <source>Address:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.ui" line="163"/>
        <source>Note:</source>
        <translation>ملاحظة:</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.ui" line="183"/>
        <source>Resigned</source>
        <translation>مستقيل</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.ui" line="190"/>
        <source>Resign Date:</source>
        <translation>تاريخ الاستقالة:</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.ui" line="211"/>
        <source>Add Employee</source>
        <translation>إضافة موظف</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.ui" line="218"/>
        <source>Edit Employee</source>
        <translation>تعديل الموظف</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.ui" line="225"/>
        <source>&amp;Pay</source>
        <translation>&amp;دفع له</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.ui" line="239"/>
        <source>Salaries of the employee</source>
        <translation>رواتب الموظف</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.ui" line="265"/>
        <source>Extra Salaries</source>
        <translation>الرواتب الإضافية</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.ui" line="285"/>
        <source>ID</source>
        <translation>م</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.ui" line="290"/>
        <source>Emp ID</source>
        <translation>رقم الموظف</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.ui" line="295"/>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.ui" line="300"/>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.ui" line="305"/>
        <source>Mnth</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.ui" line="310"/>
        <source>About</source>
        <translation>البيان</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.ui" line="320"/>
        <source>Add E. Salary</source>
        <translation>إضافة راتب إضافي</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.ui" line="327"/>
        <source>Edit E. Salary</source>
        <translation>تعديل الراتب الإضافي</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.ui" line="334"/>
        <source>Del E. Salary</source>
        <translation>حذف الراتب الإضافي</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.ui" line="354"/>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.cpp" line="91"/>
        <source>Extra Salaries </source>
        <translation>الرواتب الإضافية</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.cpp" line="107"/>
        <source>Employee</source>
        <translation>الموظف</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.cpp" line="133"/>
        <source>The employees could not be read:</source>
        <translation>تعذرت قراءة الموظفين:</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.cpp" line="222"/>
        <source>The salaries could not be read:</source>
        <translation>تعذرت قراءة الرواتب:</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.cpp" line="272"/>
        <source>The extra salaries could not be read:</source>
        <translation>تعذرت قراءة الرواتب الإضافية:</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.cpp" line="235"/>
        <source>Month</source>
        <translation>شهر</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.cpp" line="236"/>
        <source>Basic</source>
        <translation>أساسي</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.cpp" line="238"/>
        <source>Total:</source>
        <translation>المجموع:</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.cpp" line="245"/>
        <source>Extra</source>
        <translation>إضافي</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/EmployeeTab.cpp" line="356"/>
        <source>Salary</source>
        <translation>راتب</translation>
    </message>
</context>
<context>
    <name>Employees</name>
    <message>
        <location filename="../src/core/payroll/Employees.cpp" line="152"/>
        <source>Can not add salary for month: </source>
        <translation>لا يمكن اضافة راتب لشهر: </translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Employees.cpp" line="197"/>
        <source> after Resign Month: </source>
        <translation>  بعد شهر الاستقالة: </translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Employees.cpp" line="329"/>
        <source>after Resign Month: </source>
        <translation>  بعد شهر الاستقالة: </translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewEmpForm.cpp" line="254"/>
        <location filename="../src/core/payroll/Employees.cpp" line="172"/>
        <source>Error, Chose Name</source>
        <translation>Error, Chose Name</translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Employees.cpp" line="175"/>
        <source>Error, this account is an employee already</source>
        <translation>خطأ- هذا الحساب موظف من قبل</translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Employees.cpp" line="178"/>
        <source>Error, the position is longer than 20 characters</source>
        <translation>خطأ- الوظيفة أطول من 20 حرفاً</translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Employees.cpp" line="183"/>
        <source>Error in Month: </source>
        <translation>Error in Month: </translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Employees.cpp" line="183"/>
        <source> Salary: </source>
        <translation> Salary: </translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Employees.cpp" line="191"/>
        <source>Error In Date</source>
        <translation>Error In Date</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewEmpForm.cpp" line="160"/>
        <location filename="../src/core/payroll/Employees.cpp" line="163"/>
        <location filename="../src/core/payroll/Employees.cpp" line="310"/>
        <source>Error, the employee no longer exists</source>
        <translation>خطأ- الموظف لم يعد موجوداً</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewESalaryForm.cpp" line="73"/>
        <location filename="../src/core/payroll/Employees.cpp" line="314"/>
        <location filename="../src/core/payroll/Employees.cpp" line="390"/>
        <source>Error, the extra salary no longer exists</source>
        <translation>خطأ- الراتب الإضافي لم يعد موجوداً</translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Employees.cpp" line="318"/>
        <source>Error in Amount</source>
        <translation>خطأ- المبلغ غير صحيح</translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Employees.cpp" line="320"/>
        <source>Error the Amount must be positive &gt;0</source>
        <translation>خطأ- المبلغ يجب أن يكون موجباً&gt;0</translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Employees.cpp" line="322"/>
        <source>Error in Date</source>
        <translation>خطأ- التاريخ غير صحيح</translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Employees.cpp" line="324"/>
        <source>Error in Month</source>
        <translation>خطأ- الشهر غير صحيح</translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Employees.cpp" line="326"/>
        <source>Error, the About text is longer than 50 characters</source>
        <translation>خطأ- البيان أطول من 50 حرفاً</translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Employees.cpp" line="367"/>
        <source>Error Not Added</source>
        <translation>خطأ، لم تتم الإضافة </translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Employees.cpp" line="261"/>
        <location filename="../src/core/payroll/Employees.cpp" line="399"/>
        <source>Error </source>
        <translation>خطأ، لم تتم العملية</translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Employees.cpp" line="377"/>
        <source>Are You Sure that You want to delete the E. Salary</source>
        <translation>هل أنت متأكد من أنك تريد حذف الراتب:</translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Employees.cpp" line="378"/>
        <source>Month: </source>
        <translation>الشهر: </translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Employees.cpp" line="378"/>
        <source>Amount: </source>
        <translation>المبلغ: </translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Employees.cpp"/>
        <source>The position</source>
        <translation>الوظيفة</translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Employees.cpp"/>
        <source>The text</source>
        <translation>البيان</translation>
    </message>
</context>
<context>
    <name>FreeSql</name>
    <message>
        <location filename="../src/core/reports/FreeSql.cpp" line="235"/>
        <source>Database does not exist: %1</source>
        <translation>قاعدة البيانات غير موجودة: %1</translation>
    </message>
    <message>
        <location filename="../src/core/reports/FreeSql.cpp" line="334"/>
        <source>First %1 rows shown</source>
        <translation>عرض أول %1 صف</translation>
    </message>
    <message>
        <location filename="../src/core/reports/FreeSql.cpp" line="343"/>
        <source>There is no statement to run</source>
        <translation>لا توجد جملة لتنفيذها</translation>
    </message>
    <message>
        <location filename="../src/core/reports/FreeSql.cpp" line="345"/>
        <source>Only a query that reads (SELECT ...) can be run</source>
        <translation>لا يمكن تنفيذ إلا استعلام قراءة (SELECT ...)</translation>
    </message>
    <message>
        <location filename="../src/core/reports/FreeSql.cpp" line="347"/>
        <source>Only one statement can be run at a time</source>
        <translation>لا يمكن تنفيذ أكثر من جملة واحدة في المرة الواحدة</translation>
    </message>
    <message>
        <location filename="../src/core/reports/FreeSql.cpp" line="349"/>
        <source>A quote or comment is not closed</source>
        <translation>علامة اقتباس أو تعليق غير مغلق</translation>
    </message>
    <message>
        <location filename="../src/core/reports/FreeSql.cpp" line="351"/>
        <source>The database cannot be opened</source>
        <translation>لا يمكن فتح قاعدة البيانات</translation>
    </message>
    <message>
        <location filename="../src/core/reports/FreeSql.cpp" line="353"/>
        <source>The query failed</source>
        <translation>فشل الاستعلام</translation>
    </message>
    <message>
        <location filename="../src/core/reports/FreeSql.cpp" line="355"/>
        <source>The query was stopped at the time limit</source>
        <translation>أوقف الاستعلام عند بلوغ الحد الزمني</translation>
    </message>
    <message>
        <location filename="../src/core/reports/FreeSql.cpp" line="478"/>
        <source>A free statement may not call %1</source>
        <translation>لا يجوز لاستعلام حر أن يستدعي %1</translation>
    </message>
    <message>
        <location filename="../src/core/reports/FreeSql.cpp" line="549"/>
        <source>The SQLite driver gives no handle to stop a statement</source>
        <translation>لا يتيح برنامج تشغيل SQLite وسيلة لإيقاف الاستعلام</translation>
    </message>
    <message>
        <location filename="../src/core/reports/FreeSql.cpp" line="558"/>
        <source>The PostgreSQL driver gives no handle to stop a statement</source>
        <translation>لا يتيح برنامج تشغيل PostgreSQL وسيلة لإيقاف الاستعلام</translation>
    </message>
    <message>
        <location filename="../src/core/reports/FreeSql.cpp" line="650"/>
        <source>First %1 rows shown: the result was cut at %2 MB</source>
        <translation>عرض أول %1 صف: تم قطع النتيجة عند %2 ميغابايت</translation>
    </message>
    <message>
        <location filename="../src/core/reports/FreeSql.cpp" line="676"/>
        <source>The query was cancelled</source>
        <translation>تم إلغاء الاستعلام</translation>
    </message>
    <message>
        <location filename="../src/core/reports/FreeSql.cpp" line="678"/>
        <source>The query calls a function that is not allowed here</source>
        <translation>يستدعي الاستعلام دالة غير مسموح بها هنا</translation>
    </message>
</context>
<context>
    <name>FtpUpload</name>
    <message>
        <location filename="../src/core/data/FtpUpload.cpp" line="98"/>
        <source>The FTP server refused the user name or password.</source>
        <translation>رفض خادم FTP اسم المستخدم أو كلمة المرور.</translation>
    </message>
    <message>
        <location filename="../src/core/data/FtpUpload.cpp" line="101"/>
        <source>The FTP server name was not found.</source>
        <translation>لم يتم العثور على اسم خادم FTP.</translation>
    </message>
    <message>
        <location filename="../src/core/data/FtpUpload.cpp" line="111"/>
        <source>The FTP server did not answer or the connection was lost.</source>
        <translation>لم يستجب خادم FTP أو انقطع الاتصال.</translation>
    </message>
    <message>
        <location filename="../src/core/data/FtpUpload.cpp" line="114"/>
        <source>The FTP server does not offer a secure (TLS) connection.</source>
        <translation>خادم FTP لا يوفر اتصالاً آمناً (TLS).</translation>
    </message>
    <message>
        <location filename="../src/core/data/FtpUpload.cpp" line="119"/>
        <source>The secure connection to the FTP server failed.</source>
        <translation>فشل الاتصال الآمن بخادم FTP.</translation>
    </message>
    <message>
        <location filename="../src/core/data/FtpUpload.cpp" line="124"/>
        <source>The FTP server refused to store the file in the folder &quot;data&quot;.</source>
        <translation>رفض خادم FTP حفظ الملف في المجلد &quot;data&quot;.</translation>
    </message>
    <message>
        <location filename="../src/core/data/FtpUpload.cpp" line="127"/>
        <source>The FTP server has no room left for the file.</source>
        <translation>لا توجد مساحة كافية على خادم FTP للملف.</translation>
    </message>
    <message>
        <location filename="../src/core/data/FtpUpload.cpp" line="130"/>
        <source>The backup file could not be read while it was sent.</source>
        <translation>تعذرت قراءة ملف النسخة الاحتياطية أثناء إرساله.</translation>
    </message>
    <message>
        <location filename="../src/core/data/FtpUpload.cpp" line="133"/>
        <location filename="../src/core/data/FtpUpload.cpp" line="237"/>
        <source>The copy to the FTP server failed.</source>
        <translation>فشل النسخ إلى خادم FTP.</translation>
    </message>
    <message>
        <location filename="../src/core/data/FtpUpload.cpp" line="218"/>
        <source>The FTP server address is not valid.</source>
        <translation>عنوان خادم FTP غير صالح.</translation>
    </message>
    <message>
        <location filename="../src/core/data/FtpUpload.cpp" line="224"/>
        <source>The backup file could not be opened for the FTP copy.</source>
        <translation>تعذر فتح ملف النسخة الاحتياطية للنسخ إلى خادم FTP.</translation>
    </message>
    <message>
        <location filename="../src/core/data/FtpUpload.cpp" line="273"/>
        <source>The copy to the FTP server was cancelled.</source>
        <translation>تم إلغاء النسخ إلى خادم FTP.</translation>
    </message>
    <message>
        <location filename="../src/core/data/FtpUpload.cpp" line="289"/>
        <location filename="../src/core/data/FtpUpload.cpp" line="311"/>
        <source>The copy to the FTP server was cancelled; the partial file on the server could not be deleted.</source>
        <translation>تم إلغاء النسخ إلى خادم FTP؛ تعذر حذف الملف الجزئي من الخادم.</translation>
    </message>
    <message>
        <location filename="../src/core/data/FtpUpload.cpp" line="1"/>
        <source>A year database file is not copied to FTP; copy a backup file.</source>
        <translation>لا يُنسخ ملف قاعدة بيانات سنة إلى FTP؛ انسخ ملف نسخة احتياطية.</translation>
    </message>
</context>
<context>
    <name>FullBackup</name>
    <message>
        <location filename="../src/core/data/FullBackup.cpp" line="17"/>
        <source>Cannot make the backup folder: %1</source>
        <translation>تعذر إنشاء مجلد النسخ الاحتياطي: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/FullBackup.cpp" line="105"/>
        <source>The year databases could not be listed: %1</source>
        <translation>تعذر عرض قواعد بيانات السنوات: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/FullBackup.cpp" line="132"/>
        <source>Cannot open %1: %2</source>
        <translation>تعذر فتح %1: %2</translation>
    </message>
</context>
<context>
    <name>GridExport</name>
    <message>
        <location filename="../src/print/GridExport.cpp" line="175"/>
        <location filename="../src/print/GridExport.cpp" line="187"/>
        <source>Cannot write the file %1: %2</source>
        <translation>تعذرت كتابة الملف %1: %2</translation>
    </message>
    <message>
        <location filename="../src/print/GridExport.cpp" line="195"/>
        <source>the workbook could not be created</source>
        <translation>تعذر إنشاء المصنف</translation>
    </message>
</context>
<context>
    <name>GridLayoutStore</name>
    <message>
        <location filename="../src/gui/shell/GridLayoutStore.cpp" line="277"/>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/GridLayoutStore.cpp" line="278"/>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>GridPrinting</name>
    <message>
        <location filename="../src/gui/print/GridPrinting.cpp" line="115"/>
        <source>Excel workbook (*.xlsx)</source>
        <translation>مصنف إكسل (*.xlsx)</translation>
    </message>
    <message>
        <location filename="../src/gui/print/GridPrinting.cpp" line="116"/>
        <source>CSV, comma-separated (*.csv)</source>
        <translation>CSV، مفصول بفواصل (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/gui/print/GridPrinting.cpp" line="118"/>
        <source>Save as Spreadsheet</source>
        <translation>حفظ كجدول بيانات</translation>
    </message>
    <message>
        <location filename="../src/gui/print/GridPrinting.cpp" line="142"/>
        <source>Save as Spreadsheet...</source>
        <translation>حفظ كجدول بيانات...</translation>
    </message>
    <message>
        <location filename="../src/gui/print/GridPrinting.cpp" line="202"/>
        <source>Item Codes </source>
        <translation>ترميز العناصر</translation>
    </message>
    <message>
        <location filename="../src/gui/print/GridPrinting.cpp" line="206"/>
        <source>Count </source>
        <translation>العدد </translation>
    </message>
    <message>
        <location filename="../src/gui/print/GridPrinting.cpp" line="210"/>
        <source>Stock </source>
        <translation>المخزن</translation>
    </message>
    <message>
        <location filename="../src/gui/print/GridPrinting.cpp" line="214"/>
        <source>Beginning Inventory     </source>
        <translation>بضاعة أول العام</translation>
    </message>
    <message>
        <location filename="../src/gui/print/GridPrinting.cpp" line="218"/>
        <source>Total Amount </source>
        <translation>المبلغ الإجمالي </translation>
    </message>
    <message>
        <location filename="../src/gui/print/GridPrinting.cpp" line="222"/>
        <source>Names / Accounts </source>
        <translation>الحسابات / الأسماء</translation>
    </message>
    <message>
        <location filename="../src/gui/print/GridPrinting.cpp" line="266"/>
        <source>Gride is now in clipboard; Paste it in Excel</source>
        <translation>نسخ الجدول إلى الحافظة؛ يمكنك لصقه في ملف إكسل</translation>
    </message>
</context>
<context>
    <name>ItemClipboard</name>
    <message>
        <location filename="../src/core/documents/ItemClipboard.cpp" line="150"/>
        <source>The document %1 does not exist.</source>
        <translation>المستند %1 غير موجود.</translation>
    </message>
    <message>
        <location filename="../src/core/documents/ItemClipboard.cpp" line="170"/>
        <source>The item %1 is not in this database and there is no item kind to create it in. Add an item kind first.</source>
        <translation>العنصر %1 غير موجود في قاعدة البيانات هذه ولا يوجد نوع عنصر لإنشائه فيه. أضف نوع عنصر أولاً.</translation>
    </message>
    <message>
        <location filename="../src/core/documents/ItemClipboard.cpp" line="130"/>
        <source>The item code</source>
        <translation>رمز العنصر</translation>
    </message>
    <message>
        <location filename="../src/core/documents/ItemClipboard.cpp" line="133"/>
        <source>The note</source>
        <translation>الملاحظة</translation>
    </message>
    <message>
        <location filename="../src/core/documents/ItemClipboard.cpp" line="139"/>
        <location filename="../src/core/documents/ItemClipboard.cpp" line="184"/>
        <source>Line %1: %2</source>
        <translation>السطر %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/documents/ItemClipboard.cpp" line="181"/>
        <source>The description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location filename="../src/core/documents/ItemClipboard.cpp" line="246"/>
        <source>Line %1 (item %2): the %3 &quot;%4&quot; is not a number.</source>
        <translation>السطر %1 (العنصر %2): %3 &quot;%4&quot; ليس رقماً.</translation>
    </message>
    <message>
        <location filename="../src/core/documents/ItemClipboard.cpp" line="250"/>
        <source>rate</source>
        <translation>السعر</translation>
    </message>
    <message>
        <location filename="../src/core/documents/ItemClipboard.cpp" line="251"/>
        <source>quantity</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <location filename="../src/core/documents/ItemClipboard.cpp" line="260"/>
        <source>Line %1 (item %2): %3</source>
        <translation>السطر %1 (العنصر %2): %3</translation>
    </message>
    <message>
        <location filename="../src/core/documents/ItemClipboard.cpp" line="285"/>
        <source>Can not write %1: %2</source>
        <translation>لا يمكن كتابة %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/documents/ItemClipboard.cpp" line="298"/>
        <source>Can not open %1: %2</source>
        <translation>لا يمكن فتح %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/documents/ItemClipboard.cpp" line="316"/>
        <source>Lines left over at the end of the file: %1. They make no whole item (six lines each) and were not pasted.</source>
        <translation>أسطر زائدة في نهاية الملف: %1. لا تكوّن عنصراً كاملاً (ستة أسطر لكل عنصر) ولم يتم لصقها.</translation>
    </message>
</context>
<context>
    <name>ItemImport</name>
    <message>
        <location filename="../src/core/items/ItemImport.cpp" line="28"/>
        <source>The file was read as %1 text.</source>
        <translation>قُرئ الملف كنص %1.</translation>
    </message>
    <message>
        <location filename="../src/core/items/ItemImport.cpp" line="50"/>
        <source>Line %1 holds bytes that are not UTF-8, while the rest of the file is UTF-8 text. Nothing was imported: save the file again as UTF-8.</source>
        <translation>السطر %1 يحتوي على بايتات ليست UTF-8 بينما بقية الملف نص UTF-8. لم يُستورد شيء: احفظ الملف مرة أخرى بترميز UTF-8.</translation>
    </message>
    <message>
        <location filename="../src/core/items/ItemImport.cpp" line="55"/>
        <source>The file is neither UTF-8 nor Windows-1256 (Arabic) text; the first byte that is not UTF-8 is on line %1. Nothing was imported.</source>
        <translation>الملف ليس نصاً بترميز UTF-8 ولا Windows-1256 (العربي)؛ أول بايت ليس UTF-8 في السطر %1. لم يُستورد شيء.</translation>
    </message>
    <message>
        <location filename="../src/core/items/ItemImport.cpp" line="106"/>
        <source>The item code</source>
        <translation>رمز العنصر</translation>
    </message>
    <message>
        <location filename="../src/core/items/ItemImport.cpp" line="110"/>
        <source>The description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location filename="../src/core/items/ItemImport.cpp"/>
        <source>Nothing was imported.</source>
        <translation>لم يُستورد شيء.</translation>
    </message>
    <message>
        <location filename="../src/core/items/ItemImport.cpp"/>
        <source>The items could not be stored: %1</source>
        <translation>تعذّر حفظ العناصر: %1</translation>
    </message>
</context>
<context>
    <name>LabelDesignPanel</name>
    <message>
        <location filename="../src/gui/items/LabelDesignPanel.ui" line="6"/>
        <source>Design</source>
        <translation>تصميم</translation>
    </message>
    <message>
        <location filename="../src/gui/items/LabelDesignPanel.ui" line="12"/>
        <source>Top Margin</source>
        <translation>الهامش العلوي</translation>
    </message>
    <message>
        <location filename="../src/gui/items/LabelDesignPanel.ui" line="38"/>
        <source>Left Margin</source>
        <translation>الهامش الأيسر</translation>
    </message>
    <message>
        <location filename="../src/gui/items/LabelDesignPanel.ui" line="64"/>
        <source>Rigt Margin</source>
        <translation>الهامش الأيمن</translation>
    </message>
    <message>
        <location filename="../src/gui/items/LabelDesignPanel.ui" line="90"/>
        <source>Bottom Margin</source>
        <translation>الهامش السفلي</translation>
    </message>
    <message>
        <location filename="../src/gui/items/LabelDesignPanel.ui" line="116"/>
        <source>Column Space</source>
        <translation>المسافة بين الأعمدة</translation>
    </message>
    <message>
        <location filename="../src/gui/items/LabelDesignPanel.ui" line="142"/>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <location filename="../src/gui/items/LabelDesignPanel.ui" line="168"/>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <location filename="../src/gui/items/LabelDesignPanel.ui" line="196"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location filename="../src/gui/items/LabelDesignPanel.ui" line="203"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>LabelInstall</name>
    <message>
        <location filename="../src/gui/items/LabelInstall.cpp" line="58"/>
        <source>Barcode</source>
        <translation>باركود</translation>
    </message>
    <message>
        <location filename="../src/gui/items/LabelInstall.cpp" line="59"/>
        <source>Price In Bar</source>
        <translation>تضمين السعر في الباركود</translation>
    </message>
    <message>
        <location filename="../src/gui/items/LabelInstall.cpp" line="60"/>
        <source>Desc. In Bar</source>
        <translation>تضمين الوصف في الباركود</translation>
    </message>
</context>
<context>
    <name>LabelSettingsPanel</name>
    <message>
        <location filename="../src/gui/items/LabelSettingsPanel.ui" line="21"/>
        <source>Code</source>
        <translation>الترميز</translation>
    </message>
    <message>
        <location filename="../src/gui/items/LabelSettingsPanel.ui" line="35"/>
        <source>Kind</source>
        <translation>النوع</translation>
    </message>
    <message>
        <location filename="../src/gui/items/LabelSettingsPanel.ui" line="49"/>
        <source>Columns</source>
        <translation>الأعمدة</translation>
    </message>
    <message>
        <location filename="../src/gui/items/LabelSettingsPanel.ui" line="69"/>
        <source>Rows</source>
        <translation>الصفوف</translation>
    </message>
    <message>
        <location filename="../src/gui/items/LabelSettingsPanel.ui" line="89"/>
        <source>Zoom</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <location filename="../src/gui/items/LabelSettingsPanel.ui" line="109"/>
        <source>Bar Width</source>
        <translation>عرض العمود</translation>
    </message>
    <message>
        <location filename="../src/gui/items/LabelSettingsPanel.ui" line="129"/>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <location filename="../src/gui/items/LabelSettingsPanel.ui" line="143"/>
        <source>White on Rigt</source>
        <translation>فراغ على اليمين</translation>
    </message>
    <message>
        <location filename="../src/gui/items/LabelSettingsPanel.ui" line="169"/>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <location filename="../src/gui/items/LabelSettingsPanel.ui" line="183"/>
        <source>Up Label</source>
        <translation>تعليق علوي</translation>
    </message>
    <message>
        <location filename="../src/gui/items/LabelSettingsPanel.ui" line="194"/>
        <source>Down Label</source>
        <translation>تعليق سفلي</translation>
    </message>
    <message>
        <location filename="../src/gui/items/LabelSettingsPanel.ui" line="205"/>
        <source>Quantity</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <location filename="../src/gui/items/LabelSettingsPanel.ui" line="219"/>
        <source>Print &amp;Stretch </source>
        <translation>تمدد الطباعة</translation>
    </message>
</context>
<context>
    <name>LabelSheet</name>
    <message>
        <location filename="../src/print/LabelSheet.cpp" line="104"/>
        <source>Barcode label</source>
        <translation>ملصق باركود</translation>
    </message>
    <message>
        <location filename="../src/print/LabelSheet.cpp" line="115"/>
        <source>Barcode labels</source>
        <translation>ملصقات باركود</translation>
    </message>
</context>
<context>
    <name>Labels</name>
    <message>
        <location filename="../src/core/items/Labels.cpp" line="74"/>
        <source>Weight: 12.345 less than 100</source>
        <translation>الوزن: 12.345 أقل من 100</translation>
    </message>
    <message>
        <location filename="../src/core/items/Labels.cpp" line="135"/>
        <source>The file has %1 lines; it needs at least 17.</source>
        <translation>في الملف %1 سطر؛ ويلزمه 17 سطراً على الأقل.</translation>
    </message>
    <message>
        <location filename="../src/core/items/Labels.cpp" line="147"/>
        <source>Line %1 (&quot;%2&quot;) is not a size in millimetres from -%3 to %3.</source>
        <translation>السطر %1 (&quot;%2&quot;) ليس قياساً بالمليمتر من -%3 إلى %3.</translation>
    </message>
    <message>
        <location filename="../src/core/items/Labels.cpp" line="159"/>
        <source>Line %1 (&quot;%2&quot;): a page size must be more than 0 mm.</source>
        <translation>السطر %1 (&quot;%2&quot;): يجب أن يكون قياس الصفحة أكبر من 0 مم.</translation>
    </message>
    <message>
        <location filename="../src/core/items/Labels.cpp" line="172"/>
        <source>Line %1 (&quot;%2&quot;) is not a whole number.</source>
        <translation>السطر %1 (&quot;%2&quot;) ليس عدداً صحيحاً.</translation>
    </message>
    <message>
        <location filename="../src/core/items/Labels.cpp" line="219"/>
        <source>Cannot read the label settings %1: %2</source>
        <translation>تعذرت قراءة إعدادات الملصقات %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/items/Labels.cpp" line="232"/>
        <source>The label settings %1 are not readable; the settings shown are kept.</source>
        <translation>إعدادات الملصقات %1 غير مقروءة؛ أبقيت الإعدادات المعروضة.</translation>
    </message>
    <message>
        <location filename="../src/core/items/Labels.cpp" line="248"/>
        <source>The label settings were not saved: %1</source>
        <translation>لم تُحفظ إعدادات الملصقات: %1</translation>
    </message>
    <message>
        <location filename="../src/core/items/Labels.cpp" line="259"/>
        <source>Cannot write the label settings %1: %2</source>
        <translation>تعذرت كتابة إعدادات الملصقات %1: %2</translation>
    </message>
</context>
<context>
    <name>LineStockPopup</name>
    <message>
        <location filename="../src/core/items/LineStockPopup.cpp" line="29"/>
        <source>Quantity: </source>
        <translation>الكمية: </translation>
    </message>
    <message>
        <location filename="../src/core/items/LineStockPopup.cpp" line="32"/>
        <source>Rate: </source>
        <translation>السعر: </translation>
    </message>
</context>
<context>
    <name>MonthlyCharts</name>
    <message>
        <location filename="../src/gui/reports/MonthlyCharts.ui" line="25"/>
        <source>Purchases / Sales</source>
        <translation>المشتريات / المبيعات</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyCharts.ui" line="44"/>
        <location filename="../src/gui/reports/MonthlyCharts.cpp" line="110"/>
        <location filename="../src/gui/reports/MonthlyCharts.cpp" line="175"/>
        <source>Goods</source>
        <translation>البضاعة</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyCharts.ui" line="63"/>
        <location filename="../src/gui/reports/MonthlyCharts.cpp" line="112"/>
        <location filename="../src/gui/reports/MonthlyCharts.cpp" line="195"/>
        <source>Profit</source>
        <translation>الربح</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyCharts.cpp" line="108"/>
        <source>Purchases and Sales</source>
        <translation>المشتريات والمبيعات</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyCharts.cpp" line="148"/>
        <source>Month</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyCharts.cpp" line="156"/>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyCharts.cpp" line="192"/>
        <source>Purchases</source>
        <translation>المشتريات</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyCharts.cpp" line="193"/>
        <source>Sales</source>
        <translation>المبيعات</translation>
    </message>
</context>
<context>
    <name>MonthlyTab</name>
    <message>
        <location filename="../src/gui/reports/MonthlyTab.ui" line="11"/>
        <source>Calculate It</source>
        <translation>احسبها</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyTab.ui" line="21"/>
        <source>Re read data</source>
        <translation>إعادة الحساب كاملاً</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyTab.ui" line="24"/>
        <source>Re-read</source>
        <translation>إعادة الحساب</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyTab.ui" line="34"/>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyTab.ui" line="41"/>
        <source>Print Charts</source>
        <translation>طباعة الرسوم البيانية</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyTab.ui" line="61"/>
        <source>Beginning Inventory</source>
        <translation>بضاعة أول المدة</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyTab.ui" line="131"/>
        <source>Total Sales</source>
        <translation>مجموع المبيعات</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyTab.ui" line="154"/>
        <source>Total Purchases</source>
        <translation>مجموع المشتريات</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyTab.ui" line="177"/>
        <location filename="../src/gui/reports/MonthlyTab.cpp" line="91"/>
        <source>Net Profit</source>
        <translation>الربح الصافي</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyTab.ui" line="207"/>
        <source>Profit=Sale-Pur.+Credit V(*)-Pay V.(*)+ Def. Goods-Salaries</source>
        <translation>الربح= المبيعات-المشتريات+سندات القبض(*)-سندات الصرف(*)+فرق البضاعة-الرواتب حتى اليوم</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyTab.cpp" line="62"/>
        <source>Monthly Statistics</source>
        <translation>إحصائيات شهرية</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyTab.cpp" line="89"/>
        <source>Month</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyTab.cpp" line="89"/>
        <source>+Sales</source>
        <translation>+المبيعات</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyTab.cpp" line="89"/>
        <source>-Purchases</source>
        <translation>-المشتريات</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyTab.cpp" line="89"/>
        <source>+Goods</source>
        <translation>+البضاعة</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyTab.cpp" line="90"/>
        <source>+Credit V.*</source>
        <translation>+القبض*</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyTab.cpp" line="90"/>
        <source>-Pay V.*</source>
        <translation>-الصرف*</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyTab.cpp" line="90"/>
        <source>-Salaries</source>
        <translation>-الرواتب</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyTab.cpp" line="109"/>
        <location filename="../src/gui/reports/MonthlyTab.cpp" line="112"/>
        <source>Wait</source>
        <translation>انتظر</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyTab.cpp" line="129"/>
        <source>The monthly table could not be computed:</source>
        <translation>تعذر حساب الجدول الشهري:</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyTab.cpp" line="47"/>
        <source>Sum </source>
        <translation>احصائيات</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/MonthlyTab.cpp" line="178"/>
        <source>Monthly Charts %1</source>
        <translation>الرسوم البيانية الشهرية %1</translation>
    </message>
</context>
<context>
    <name>NamesActionBar</name>
    <message>
        <location filename="../src/gui/accounts/NamesActionBar.ui" line="62"/>
        <source>New</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/NamesActionBar.ui" line="69"/>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/NamesActionBar.ui" line="76"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/NamesActionBar.ui" line="83"/>
        <source>Print Table</source>
        <translation>طباعة جدول</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/NamesActionBar.ui" line="90"/>
        <source>Copy to Excel</source>
        <translation>نسخ لإكسل</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/NamesActionBar.ui" line="97"/>
        <source>Pay    Voucher</source>
        <translation>سند صرف له</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/NamesActionBar.ui" line="104"/>
        <source>Credit Voucher</source>
        <translation>سند قبض منه</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/NamesActionBar.ui" line="111"/>
        <source>Cheque</source>
        <translation>شيك</translation>
    </message>
</context>
<context>
    <name>NamesPage</name>
    <message>
        <location filename="../src/gui/accounts/NamesPage.ui" line="25"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/NamesPage.ui" line="30"/>
        <source>Tel. 1</source>
        <translation>هاتف أول</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/NamesPage.ui" line="35"/>
        <source>Tel. 2</source>
        <translation>هاتف ثان</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/NamesPage.ui" line="40"/>
        <source>Fax</source>
        <translation>البراق</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/NamesPage.ui" line="45"/>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/NamesPage.ui" line="50"/>
        <source>Kind</source>
        <translation>التصنيف</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/NamesPage.ui" line="55"/>
        <source>Note</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/NamesPage.ui" line="60"/>
        <source>Cash Only</source>
        <translation>نقداً فقط</translation>
    </message>
</context>
<context>
    <name>NamesSearchBar</name>
    <message>
        <location filename="../src/gui/accounts/NamesSearchBar.ui" line="21"/>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/NamesSearchBar.ui" line="31"/>
        <source>Search For Name</source>
        <translation>بحث عن اسم</translation>
    </message>
</context>
<context>
    <name>NavigatorHints</name>
    <message>
        <location filename="../src/gui/shell/NavigatorHints.cpp" line="12"/>
        <source>First record</source>
        <translation>أول سجل</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/NavigatorHints.cpp" line="13"/>
        <source>Previous record</source>
        <translation>السابق</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/NavigatorHints.cpp" line="14"/>
        <source>Next record</source>
        <translation>التالي</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/NavigatorHints.cpp" line="15"/>
        <source>Last record</source>
        <translation>آخر سجل</translation>
    </message>
</context>
<context>
    <name>NewYearBuild</name>
    <message>
        <location filename="../src/core/shell/NewYearBuild.cpp" line="81"/>
        <source>Closing balances, cash and stock of the year</source>
        <translation>الأرصدة والصندوق والمخزون في نهاية السنة</translation>
    </message>
    <message>
        <location filename="../src/core/shell/NewYearBuild.cpp" line="83"/>
        <source>Copying the year</source>
        <translation>نسخ السنة</translation>
    </message>
    <message>
        <location filename="../src/core/shell/NewYearBuild.cpp" line="85"/>
        <source>Opening balances</source>
        <translation>الأرصدة الافتتاحية</translation>
    </message>
    <message>
        <location filename="../src/core/shell/NewYearBuild.cpp" line="87"/>
        <source>Opening cash</source>
        <translation>رصيد الصندوق الافتتاحي</translation>
    </message>
    <message>
        <location filename="../src/core/shell/NewYearBuild.cpp" line="89"/>
        <source>Opening stock</source>
        <translation>بضاعة أول المدة</translation>
    </message>
    <message>
        <location filename="../src/core/shell/NewYearBuild.cpp" line="91"/>
        <source>Emptying the movements</source>
        <translation>تفريغ الحركات</translation>
    </message>
    <message>
        <location filename="../src/core/shell/NewYearBuild.cpp" line="93"/>
        <source>Saving the options</source>
        <translation>حفظ الخيارات</translation>
    </message>
    <message>
        <location filename="../src/core/shell/NewYearBuild.cpp" line="95"/>
        <source>Writing the new year</source>
        <translation>كتابة السنة الجديدة</translation>
    </message>
    <message>
        <location filename="../src/core/shell/NewYearBuild.cpp" line="97"/>
        <source>Naming the new year</source>
        <translation>تسمية السنة الجديدة</translation>
    </message>
    <message>
        <location filename="../src/core/shell/NewYearBuild.cpp" line="106"/>
        <source>The year %1 was not built; nothing of it was kept.</source>
        <translation>لم يتم بناء السنة %1، ولم يبق منها شيء.</translation>
    </message>
    <message>
        <location filename="../src/core/shell/NewYearBuild.cpp" line="107"/>
        <source>Failed step: %1</source>
        <translation>الخطوة التي فشلت: %1</translation>
    </message>
    <message>
        <location filename="../src/core/shell/NewYearBuild.cpp" line="112"/>
        <source>The year %1 (%2) was built from the year %3.</source>
        <translation>تم بناء السنة %1 (%2) من السنة %3.</translation>
    </message>
    <message>
        <location filename="../src/core/shell/NewYearBuild.cpp" line="116"/>
        <source>Opening balances: %1 accounts, numbered from %2, dated %3.</source>
        <translation>الأرصدة الافتتاحية: %1 حساب، مرقمة ابتداء من %2، بتاريخ %3.</translation>
    </message>
    <message>
        <location filename="../src/core/shell/NewYearBuild.cpp" line="120"/>
        <source>Opening cash: %1</source>
        <translation>رصيد الصندوق الافتتاحي: %1</translation>
    </message>
    <message>
        <location filename="../src/core/shell/NewYearBuild.cpp" line="121"/>
        <source>Opening stock: %1 items, total %2</source>
        <translation>بضاعة أول المدة: %1 مادة، المجموع %2</translation>
    </message>
    <message>
        <location filename="../src/core/shell/NewYearBuild.cpp" line="125"/>
        <source>Documents, vouchers, extra salaries, partners and their profit emptied: %1 tables.</source>
        <translation>تم تفريغ الفواتير والسندات والرواتب الإضافية والشركاء وأرباحهم: %1 جدول.</translation>
    </message>
    <message>
        <location filename="../src/core/shell/NewYearBuild.cpp" line="127"/>
        <source>Accounts, items, users, employees and their monthly salaries, cheques and options were kept.</source>
        <translation>بقيت الحسابات والمواد والمستخدمون والموظفون ورواتبهم الشهرية والشيكات والخيارات كما هي.</translation>
    </message>
    <message>
        <location filename="../src/core/shell/NewYearBuild.cpp" line="144"/>
        <source>No year database is open.</source>
        <translation>لا توجد قاعدة بيانات سنة مفتوحة.</translation>
    </message>
    <message>
        <location filename="../src/core/shell/NewYearBuild.cpp" line="157"/>
        <source>The build was stopped.</source>
        <translation>تم إيقاف البناء.</translation>
    </message>
    <message>
        <location filename="../src/core/shell/NewYearBuild.cpp" line="166"/>
        <source>The year %1 exists already (%2).</source>
        <translation>السنة %1 موجودة مسبقاً (%2).</translation>
    </message>
    <message>
        <location filename="../src/core/shell/NewYearBuild.cpp" line="1"/>
        <source>The year %1 is more than one year ahead of the calendar year %2; it is built in %3 at the earliest.</source>
        <translation>السنة %1 تسبق السنة الميلادية الحالية %2 بأكثر من سنة؛ لا تُبنى قبل سنة %3.</translation>
    </message>
    <message>
        <location filename="../src/core/shell/NewYearBuild.cpp" line="1"/>
        <source>Serial numbers in stock carried: %1</source>
        <translation>الأرقام التسلسلية المنقولة مع المخزون: %1</translation>
    </message>
    <message>
        <location filename="../src/core/shell/NewYearBuild.cpp" line="1"/>
        <source>Warning: items carried with a negative quantity (%1): %2</source>
        <translation>تنبيه: مواد نُقلت بكمية سالبة (%1): %2</translation>
    </message>
</context>
<context>
    <name>OpeningBalances</name>
    <message>
        <location filename="../src/core/accounts/OpeningBalances.cpp" line="118"/>
        <location filename="../src/core/accounts/OpeningBalances.cpp" line="139"/>
        <source>Error, Chose Name</source>
        <translation>Error, Chose Name</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/OpeningBalances.cpp" line="121"/>
        <source>Error in Amount</source>
        <translation>خطأ- المبلغ غير صحيح</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/OpeningBalances.cpp" line="123"/>
        <source>Error the Amount must be positive &gt;0</source>
        <translation>خطأ- المبلغ يجب أن يكون موجباً&gt;0</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/OpeningBalances.cpp" line="126"/>
        <source>Error in Date</source>
        <translation>خطأ- التاريخ غير صحيح</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/OpeningBalances.cpp" line="128"/>
        <source>Error, the About text is longer than 100 characters</source>
        <translation>خطأ- البيان أطول من 100 حرف</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewOldDeptForm.cpp" line="102"/>
        <location filename="../src/core/accounts/OpeningBalances.cpp" line="131"/>
        <location filename="../src/core/accounts/OpeningBalances.cpp" line="204"/>
        <source>Error, the opening balance no longer exists</source>
        <translation>خطأ- الذمة القديمة لم تعد موجودة</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/OpeningBalances.cpp" line="141"/>
        <source>Error, this account has an opening balance already</source>
        <translation>خطأ- لهذا الحساب ذمة قديمة من قبل</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/OpeningBalancesPage.cpp" line="135"/>
        <location filename="../src/core/accounts/OpeningBalances.cpp" line="186"/>
        <location filename="../src/core/accounts/OpeningBalances.cpp" line="211"/>
        <location filename="../src/core/accounts/OpeningBalances.cpp" line="252"/>
        <source>Error </source>
        <translation>خطأ، لم تتم العملية</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/OpeningBalances.cpp" line="195"/>
        <source>Are You Sure that You want to delete the Opening Balance: </source>
        <translation>هل أنت متأكد من أنك تريد حذف الذمة: </translation>
    </message>
    <message>
        <location filename="../src/core/accounts/OpeningBalances.cpp" line="240"/>
        <source>The Amount must be positive</source>
        <translation>يجب أن يكون المبلغ موجباً</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/OpeningBalances.cpp"/>
        <source>The text</source>
        <translation>البيان</translation>
    </message>
</context>
<context>
    <name>OpeningBalancesPage</name>
    <message>
        <location filename="../src/gui/accounts/OpeningBalancesPage.ui" line="15"/>
        <location filename="../src/gui/accounts/OpeningBalancesPage.cpp" line="96"/>
        <source>Opening Balances</source>
        <translation>الذمم القديمة</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/OpeningBalancesPage.ui" line="38"/>
        <source>No</source>
        <translation>م</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/OpeningBalancesPage.ui" line="43"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/OpeningBalancesPage.ui" line="48"/>
        <source>About</source>
        <translation>البيان</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/OpeningBalancesPage.ui" line="53"/>
        <location filename="../src/gui/accounts/OpeningBalancesPage.cpp" line="111"/>
        <source>Debit</source>
        <translation>مدين</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/OpeningBalancesPage.ui" line="58"/>
        <location filename="../src/gui/accounts/OpeningBalancesPage.cpp" line="112"/>
        <source>Credit</source>
        <translation>دائن</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/OpeningBalancesPage.ui" line="63"/>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/OpeningBalancesPage.ui" line="114"/>
        <source>New</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/OpeningBalancesPage.ui" line="121"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/OpeningBalancesPage.ui" line="128"/>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/OpeningBalancesPage.ui" line="135"/>
        <source>Print Table</source>
        <translation>طباعة جدول</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/OpeningBalancesPage.ui" line="142"/>
        <source>Copy to Excel</source>
        <translation>نسخ لإكسل</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/OpeningBalancesPage.ui" line="149"/>
        <source>Pay    Voucher</source>
        <translation>سند صرف له</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/OpeningBalancesPage.ui" line="156"/>
        <source>Credit Voucher</source>
        <translation>سند قبض منه</translation>
    </message>
</context>
<context>
    <name>OpeningCashPage</name>
    <message>
        <location filename="../src/gui/accounts/OpeningCashPage.ui" line="18"/>
        <location filename="../src/gui/accounts/OpeningCashPage.ui" line="68"/>
        <location filename="../src/gui/accounts/OpeningCashPage.cpp" line="29"/>
        <source>Opening Cash</source>
        <translation>صندوق أول المدة</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/OpeningCashPage.ui" line="38"/>
        <source>Capital</source>
        <translation>رأس المال</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/OpeningCashPage.ui" line="61"/>
        <location filename="../src/gui/accounts/OpeningCashPage.ui" line="91"/>
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
</context>
<context>
    <name>OpeningStock</name>
    <message>
        <location filename="../src/core/items/OpeningStock.cpp" line="30"/>
        <source>The opening stock could not be read</source>
        <translation>تعذرت قراءة بضاعة أول المدة</translation>
    </message>
    <message>
        <location filename="../src/core/items/OpeningStock.cpp" line="260"/>
        <source>Not a number: %1</source>
        <translation>ليس رقماً: %1</translation>
    </message>
    <message>
        <location filename="../src/core/items/OpeningStock.cpp" line="268"/>
        <source>The quantity</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <location filename="../src/core/items/OpeningStock.cpp" line="269"/>
        <source>The rate</source>
        <translation>السعر</translation>
    </message>
    <message>
        <location filename="../src/core/items/OpeningStock.cpp" line="280"/>
        <source>The row is no longer in the opening stock</source>
        <translation>لم يعد هذا السطر في بضاعة أول المدة</translation>
    </message>
</context>
<context>
    <name>OpeningStockModel</name>
    <message>
        <location filename="../src/gui/items/OpeningStockModel.cpp" line="137"/>
        <source>Not a number: %1</source>
        <translation>ليس رقماً: %1</translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockModel.cpp" line="172"/>
        <source>Item ID</source>
        <translation>رقم العنصر</translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockModel.cpp" line="174"/>
        <source>Item Code</source>
        <translation>الترميز</translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockModel.cpp" line="176"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockModel.cpp" line="178"/>
        <source>Quantity</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockModel.cpp" line="180"/>
        <source>Rate</source>
        <translation>السعر الإفرادي</translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockModel.cpp" line="182"/>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockModel.cpp" line="184"/>
        <source>Note</source>
        <translation>ملاحظة</translation>
    </message>
</context>
<context>
    <name>OpeningStockPage</name>
    <message>
        <location filename="../src/gui/items/OpeningStockPage.ui" line="11"/>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockPage.ui" line="58"/>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockPage.ui" line="65"/>
        <source>Empty</source>
        <translation>تفريغ</translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockPage.ui" line="72"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockPage.ui" line="79"/>
        <source>Find Total</source>
        <translation>حساب المجموع</translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockPage.ui" line="86"/>
        <source>Print Table</source>
        <translation>طباعة جدول</translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockPage.ui" line="93"/>
        <source>Copy to Excel</source>
        <translation>نسخ لإكسل</translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockPage.ui" line="113"/>
        <source>Total Amount</source>
        <translation>المبلغ الإجمالي</translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockPage.cpp" line="104"/>
        <location filename="../src/gui/items/StockInstall.cpp" line="126"/>
        <source>Beginning Inventory</source>
        <translation>بضاعة أول المدة</translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockPage.cpp" line="147"/>
        <source>The opening stock could not be read:</source>
        <translation>تعذرت قراءة بضاعة أول المدة:</translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockPage.cpp" line="200"/>
        <source>Are you sure that you want to add the selected items to the Beginning Inventory?</source>
        <translation>هل أنت متأكد أنك تريد إضافة العناصر المختارة إلى بضاعة أول المدة?</translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockPage.cpp" line="201"/>
        <source>Yes       : selected items</source>
        <translation>نعم       : العناصر المختارة</translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockPage.cpp" line="201"/>
        <source>Yes To All: All Items</source>
        <translation>نعم للكل: كل العناصر</translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockPage.cpp" line="202"/>
        <source>Cancel    : Add Nothing</source>
        <translation>إلغاء    : لا تضف شيئاً</translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockPage.cpp" line="230"/>
        <location filename="../src/gui/items/OpeningStockPage.cpp" line="239"/>
        <source>Nothing was added to the Beginning Inventory:</source>
        <translation>لم يُضف شيء إلى بضاعة أول المدة:</translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockPage.cpp" line="254"/>
        <source>The items could not be imported:</source>
        <translation>تعذر استيراد العناصر:</translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockPage.cpp" line="264"/>
        <source>Delete All Record in Beginning Inventory?????</source>
        <translation>هل تريد حذف كل محتويات جدول بضاعة أول المدة حقاً؟؟؟؟؟ـ</translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockPage.cpp" line="269"/>
        <source>The Beginning Inventory could not be emptied:</source>
        <translation>تعذر تفريغ بضاعة أول المدة:</translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockPage.cpp" line="282"/>
        <source>Are You Sure that You want to delete the Item: </source>
        <translation>هل أنت متأكد من أنك تريد حذف العنصر: </translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockPage.cpp" line="288"/>
        <source>The item could not be deleted:</source>
        <translation>تعذر حذف العنصر:</translation>
    </message>
    <message>
        <location filename="../src/gui/items/OpeningStockPage.cpp" line="312"/>
        <source>The total could not be computed:</source>
        <translation>تعذر حساب المجموع:</translation>
    </message>
    <message>
        <location filename="../src/gui/items/StockInstall.cpp" line="61"/>
        <source>2 Beginning Inventory</source>
        <translation>إضافة لبضاعة أول المدة</translation>
    </message>
    <message>
        <location filename="../src/gui/items/StockInstall.cpp" line="62"/>
        <source>Use Ctrl+Click to select many items to add</source>
        <translation>استخدم Ctrl+نقر لاختيار عدة عناصر لإضافتها</translation>
    </message>
</context>
<context>
    <name>OpeningStockSerials</name>
    <message>
        <location filename="../src/gui/items/OpeningStockSerials.cpp" line="24"/>
        <location filename="../src/gui/items/OpeningStockSerials.cpp" line="37"/>
        <source>Item SNO</source>
        <translation>الأرقام التسلسلية للعنصر</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <location filename="../src/core/shell/Options.cpp" line="198"/>
        <source>Error in Loading Options-Load Options</source>
        <translation>خطأ في تحميل الخيارات</translation>
    </message>
    <message>
        <location filename="../src/core/shell/Options.cpp" line="265"/>
        <source>The settings could not be saved: %1
%2</source>
        <translation>تعذر حفظ الإعدادات: %1
%2</translation>
    </message>
</context>
<context>
    <name>PageDispatch</name>
    <message>
        <location filename="../src/gui/shell/StorePages.cpp" line="87"/>
        <source>unknown failure</source>
        <translation>خطأ غير معروف</translation>
    </message>
</context>
<context>
    <name>Partners</name>
    <message>
        <location filename="../src/core/payroll/Partners.cpp" line="39"/>
        <source>Divide Profit</source>
        <translation>تقسيم الأرباح</translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Partners.cpp" line="44"/>
        <source>Input Amount to divide it On Partners:</source>
        <translation>أدخل المبلغ لتقسيمه على الشركاء:</translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Partners.cpp" line="125"/>
        <location filename="../src/core/payroll/Partners.cpp" line="131"/>
        <source>Error, Chose Name</source>
        <translation>خطأ، اختر الاسم</translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Partners.cpp" line="133"/>
        <source>Error, the account is a partner already</source>
        <translation>خطأ، هذا الحساب شريك من قبل</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewPtrForm.cpp" line="114"/>
        <location filename="../src/core/payroll/Partners.cpp" line="135"/>
        <location filename="../src/core/payroll/Partners.cpp" line="242"/>
        <source>Error, the partner no longer exists</source>
        <translation>خطأ، الشريك لم يعد موجوداً</translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Partners.cpp" line="138"/>
        <source>Error in Share: </source>
        <translation>خطأ في الحصة: </translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Partners.cpp" line="140"/>
        <source>Error, the Note text is longer than 100 characters</source>
        <translation>خطأ، نص الملاحظة أطول من 100 حرف</translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Partners.cpp" line="173"/>
        <source>Error </source>
        <comment>partner not saved</comment>
        <translation>خطأ، لم تتم العملية</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/PartnersTab.cpp" line="311"/>
        <location filename="../src/core/payroll/Partners.cpp" line="373"/>
        <location filename="../src/core/payroll/Partners.cpp" line="385"/>
        <location filename="../src/core/payroll/Partners.cpp" line="396"/>
        <location filename="../src/core/payroll/Partners.cpp" line="402"/>
        <source>Error </source>
        <translation>Error </translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Partners.cpp" line="232"/>
        <source>Error in Amount</source>
        <translation>خطأ- المبلغ غير صحيح</translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Partners.cpp" line="234"/>
        <source>Error the Amount must be positive &gt;0</source>
        <translation>خطأ- المبلغ يجب أن يكون موجباً&gt;0</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewProfitForm.cpp" line="134"/>
        <location filename="../src/core/payroll/Partners.cpp" line="236"/>
        <source>Error in Date</source>
        <translation>خطأ- التاريخ غير صحيح</translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Partners.cpp" line="238"/>
        <source>Error, the About text is longer than 100 characters</source>
        <translation>خطأ، نص البيان أطول من 100 حرف</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/PartnersTab.cpp" line="266"/>
        <location filename="../src/gui/payroll/TNewProfitForm.cpp" line="83"/>
        <location filename="../src/core/payroll/Partners.cpp" line="240"/>
        <location filename="../src/core/payroll/Partners.cpp" line="291"/>
        <source>Error, the profit entry no longer exists</source>
        <translation>خطأ، الاستحقاق لم يعد موجوداً</translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Partners.cpp" line="274"/>
        <source>Error Not Added</source>
        <translation>خطأ، لم تتم الإضافة</translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Partners.cpp" line="283"/>
        <source>Are You Sure that You want to delete the Profit</source>
        <translation>هل أنت متأكد من أنك تريد حذف المربح:</translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Partners.cpp" line="284"/>
        <source>Amount: </source>
        <translation>المبلغ: </translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Partners.cpp" line="299"/>
        <source>Error, the profit entry was not deleted</source>
        <translation>خطأ، لم يُحذف الاستحقاق</translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Partners.cpp"/>
        <source>The note</source>
        <translation>الملاحظة</translation>
    </message>
    <message>
        <location filename="../src/core/payroll/Partners.cpp"/>
        <source>The text</source>
        <translation>البيان</translation>
    </message>
</context>
<context>
    <name>PartnersTab</name>
    <message>
        <location filename="../src/gui/payroll/PartnersTab.ui" line="15"/>
        <source>Partners and Profits</source>
        <translation>الشركاء والأرباح</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/PartnersTab.ui" line="27"/>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/PartnersTab.ui" line="44"/>
        <source>Tel:</source>
        <translation>الهاتف:</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/PartnersTab.ui" line="61"/>
        <source>Tel2:</source>
        <translation>الهاتف 2:</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/PartnersTab.ui" line="78"/>
        <source>Share:</source>
        <translation>الحصة</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/PartnersTab.ui" line="95"/>
        <source>Note:</source>
        <translation>ملاحظة:</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/PartnersTab.ui" line="160"/>
        <source>Add  Partner</source>
        <translation>إضافة شريك</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/PartnersTab.ui" line="167"/>
        <source>Edit Partner</source>
        <translation>تعديل الشريك</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/PartnersTab.ui" line="181"/>
        <source>      Profits</source>
        <translation>      الأرباح المستحقة</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/PartnersTab.ui" line="204"/>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/PartnersTab.ui" line="209"/>
        <source>About</source>
        <translation>البيان</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/PartnersTab.ui" line="214"/>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/PartnersTab.ui" line="237"/>
        <source>Total:</source>
        <translation>المجموع:</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/PartnersTab.ui" line="260"/>
        <source>Add  Profit</source>
        <translation>إضافة دفعة ربح مستحق</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/PartnersTab.ui" line="267"/>
        <source>Edit Profit</source>
        <translation>تعديل الاستحقاق</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/PartnersTab.ui" line="274"/>
        <source>Del  Profit</source>
        <translation>حذف الاستحقاق</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/PartnersTab.ui" line="308"/>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/PartnersTab.cpp" line="93"/>
        <source>Partnesrs Profits</source>
        <translation>مرابح الشركاء</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/PartnersTab.cpp" line="106"/>
        <source>Partners</source>
        <translation>الشركاء</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/PartnersTab.cpp" line="129"/>
        <source>The partners could not be read</source>
        <translation>تعذرت قراءة الشركاء</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/PartnersTab.cpp" line="177"/>
        <source>The profit entries could not be read</source>
        <translation>تعذرت قراءة الأرباح المستحقة</translation>
    </message>
</context>
<context>
    <name>PosButtonsPanel</name>
    <message>
        <location filename="../src/gui/pos/PosButtonsPanel.ui" line="21"/>
        <source>+ &amp;New Inv.</source>
        <translation>+ فاتورة جديدة</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosButtonsPanel.ui" line="31"/>
        <source>Change &amp;Quantity</source>
        <translation>تغيير الكمية</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosButtonsPanel.ui" line="41"/>
        <source>&amp;Delete Item</source>
        <translation>حذف عنصر</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosButtonsPanel.ui" line="51"/>
        <source>&amp;Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosButtonsPanel.ui" line="61"/>
        <source>&amp;Clear Screen</source>
        <translation>مسح الشاشة</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosButtonsPanel.ui" line="71"/>
        <source>&amp;Logout</source>
        <translation>خروج</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosButtonsPanel.ui" line="81"/>
        <source>Change Password</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
</context>
<context>
    <name>PosHeaderPanel</name>
    <message>
        <location filename="../src/gui/pos/PosHeaderPanel.ui" line="21"/>
        <source>Code</source>
        <translation>الترميز</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosHeaderPanel.ui" line="54"/>
        <source>Check Price</source>
        <translation>البحث عن سعر</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosHeaderPanel.ui" line="63"/>
        <source>No.</source>
        <translation>م</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosHeaderPanel.ui" line="73"/>
        <source>Date:</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosHeaderPanel.ui" line="83"/>
        <source>Total Amount:</source>
        <translation>المبلغ الاجمالي</translation>
    </message>
</context>
<context>
    <name>PosLinesModel</name>
    <message>
        <location filename="../src/gui/pos/PosLinesModel.cpp" line="64"/>
        <source>No.</source>
        <translation>م</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosLinesModel.cpp" line="66"/>
        <source>Item Code</source>
        <translation>رمز المادة</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosLinesModel.cpp" line="68"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosLinesModel.cpp" line="70"/>
        <source>Kind</source>
        <translation>النوع</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosLinesModel.cpp" line="72"/>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosLinesModel.cpp" line="74"/>
        <source>Quantity</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosLinesModel.cpp" line="76"/>
        <source>Rate</source>
        <translation>السعر</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosLinesModel.cpp" line="78"/>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosLinesModel.cpp" line="80"/>
        <source>Note</source>
        <translation>ملاحظة</translation>
    </message>
</context>
<context>
    <name>PosPage</name>
    <message>
        <location filename="../src/gui/pos/PosInstall.cpp" line="66"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosPage.cpp" line="360"/>
        <location filename="../src/gui/pos/PosPage.cpp" line="467"/>
        <location filename="../src/gui/pos/PosPage.cpp" line="490"/>
        <location filename="../src/gui/pos/PosPage.cpp" line="502"/>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosPage.cpp" line="431"/>
        <source>Quantity</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosPage.cpp" line="431"/>
        <source>Input Quantity</source>
        <translation>أدخل الكمية</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosPage.cpp" line="445"/>
        <source>Error! Quantity must be &gt;0</source>
        <translation>خطأ! يجب أن تكون الكمية أكبر من 0</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosPage.cpp" line="458"/>
        <source>Change the quantity of the item:</source>
        <translation>تغيير كمية العنصر:</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosPage.cpp" line="386"/>
        <source>Error: unknown code %1</source>
        <translation>خطأ: الترميز %1 غير معروف</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosPage.cpp" line="390"/>
        <source>Error: wrong check digit in the scale code %1</source>
        <translation>خطأ: رقم التحقق في ترميز الميزان %1 غير صحيح</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosPage.cpp" line="395"/>
        <source>Error: the code %1 was not stored: %2</source>
        <translation>خطأ: لم يُحفظ الترميز %1: %2</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosPage.cpp" line="358"/>
        <source>Error: no new sale could be opened: %1</source>
        <translation>خطأ: تعذّر فتح فاتورة جديدة: %1</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosPage.cpp" line="440"/>
        <source>Error: the quantity is not a number</source>
        <translation>خطأ: الكمية ليست رقماً</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosPage.cpp" line="452"/>
        <source>Error: no line of the current sale is selected</source>
        <translation>خطأ: لم يتم اختيار سطر من الفاتورة الحالية</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/PosPage.cpp" line="493"/>
        <source>Are you sure to delete the Item :</source>
        <translation>هل أنت متأكد أنك تريد حذف العنصر: </translation>
    </message>
</context>
<context>
    <name>PosSale</name>
    <message>
        <location filename="../src/core/pos/PosSale.cpp" line="306"/>
        <source>The sale %1 is not stored</source>
        <translation>فاتورة البيع %1 غير محفوظة</translation>
    </message>
</context>
<context>
    <name>PrepPage</name>
    <message>
        <location filename="../src/gui/documents/PrepPage.ui" line="26"/>
        <source>Only sales within this many hours of now (0: all)</source>
        <translation>المبيعات خلال هذا العدد من الساعات حول الآن فقط (0: الكل)</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/PrepPage.ui" line="32"/>
        <source> H</source>
        <translation> س</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/PrepPage.ui" line="45"/>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/PrepPage.ui" line="168"/>
        <source>Prepared &gt;&gt;</source>
        <translation>جُهـزت &gt;&gt;</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/PrepPage.ui" line="178"/>
        <location filename="../src/gui/documents/PrepPage.ui" line="238"/>
        <source>&lt;&lt; Undo</source>
        <translation>&lt;&lt; تراجع</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/PrepPage.ui" line="228"/>
        <source>Delevered &gt;&gt;</source>
        <translation>سـُلمت &gt;&gt;</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/PrepPage.cpp" line="210"/>
        <source>The lists could not be read:</source>
        <translation>تعذرت قراءة القوائم:</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/PrepPage.cpp" line="261"/>
        <location filename="../src/gui/documents/PrepPage.cpp" line="264"/>
        <location filename="../src/gui/documents/PrepPage.cpp" line="265"/>
        <source>No.</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/PrepPage.cpp" line="261"/>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/PrepPage.cpp" line="261"/>
        <source>Start Prepare At</source>
        <translation>بدء التجهيز في</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/PrepPage.cpp" line="261"/>
        <location filename="../src/gui/documents/PrepPage.cpp" line="263"/>
        <source>Note</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/PrepPage.cpp" line="263"/>
        <source>Code</source>
        <translation>الرمز</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/PrepPage.cpp" line="263"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/PrepPage.cpp" line="263"/>
        <source>Quantity</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/PrepPage.cpp" line="264"/>
        <source>Prepared at</source>
        <translation>جُهزت في</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/PrepPage.cpp" line="265"/>
        <source>Delevered at</source>
        <translation>سُلمت في</translation>
    </message>
</context>
<context>
    <name>Preparation</name>
    <message>
        <location filename="../src/core/documents/Preparation.cpp" line="222"/>
        <source>Sale No. %1 was not changed.</source>
        <translation>لم تتغير الفاتورة رقم %1.</translation>
    </message>
    <message>
        <location filename="../src/core/documents/Preparation.cpp" line="236"/>
        <source>Sale No. %1 is no longer waiting to be prepared; another workstation may have moved it.</source>
        <translation>الفاتورة رقم %1 لم تعد بانتظار التجهيز؛ ربما نقلتها محطة عمل أخرى.</translation>
    </message>
    <message>
        <location filename="../src/core/documents/Preparation.cpp" line="244"/>
        <location filename="../src/core/documents/Preparation.cpp" line="252"/>
        <source>Sale No. %1 is no longer among the prepared sales; another workstation may have moved it.</source>
        <translation>الفاتورة رقم %1 لم تعد بين الفواتير المجهزة؛ ربما نقلتها محطة عمل أخرى.</translation>
    </message>
    <message>
        <location filename="../src/core/documents/Preparation.cpp" line="260"/>
        <source>Sale No. %1 is no longer among the delivered sales; another workstation may have moved it.</source>
        <translation>الفاتورة رقم %1 لم تعد بين الفواتير المسلمة؛ ربما نقلتها محطة عمل أخرى.</translation>
    </message>
</context>
<context>
    <name>PrivateFile</name>
    <message>
        <location filename="../src/core/data/PrivateFile.cpp" line="1"/>
        <source>Cannot create %1: %2</source>
        <translation>لا يمكن إنشاء %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/PrivateFile.cpp" line="1"/>
        <source>Cannot create a temporary file beside %1</source>
        <translation>لا يمكن إنشاء ملف مؤقت بجانب %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/PrivateFile.cpp" line="1"/>
        <source>The file is not open.</source>
        <translation>الملف غير مفتوح.</translation>
    </message>
    <message>
        <location filename="../src/core/data/PrivateFile.cpp" line="1"/>
        <source>Cannot write %1: %2</source>
        <translation>لا يمكن كتابة %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/PrivateFile.cpp" line="1"/>
        <source>Cannot write %1</source>
        <translation>لا يمكن كتابة %1</translation>
    </message>
</context>
<context>
    <name>RestoreControl</name>
    <message>
        <location filename="../src/gui/data/RestoreControl.cpp" line="107"/>
        <source>Are you sure to replace database from BAK file</source>
        <translation>خطر!!  هل أنت متأكد من حذف البيانات السابقة واستبدالها بما على الأقراص؟ـ</translation>
    </message>
    <message>
        <location filename="../src/gui/data/RestoreControl.cpp" line="110"/>
        <source>Restore Database</source>
        <translation>استرجاع قاعدة البيانات</translation>
    </message>
    <message>
        <location filename="../src/gui/data/RestoreControl.cpp" line="120"/>
        <source>No database is named in the database options.</source>
        <translation>لم يحدد اسم قاعدة البيانات في خيارات قاعدة البيانات.</translation>
    </message>
    <message>
        <location filename="../src/gui/data/RestoreControl.cpp" line="131"/>
        <source>The backup file holds the database %1, not %2.
Do you want to put it in place of %2?</source>
        <translation>ملف النسخة الاحتياطية يحوي قاعدة البيانات %1 وليس %2.
هل تريد وضعها مكان %2؟</translation>
    </message>
    <message>
        <location filename="../src/gui/data/RestoreControl.cpp" line="160"/>
        <source>The database %1 could not be opened again:
%2</source>
        <translation>تعذر فتح قاعدة البيانات %1 مرة أخرى:
%2</translation>
    </message>
    <message>
        <location filename="../src/gui/data/RestoreControl.cpp" line="171"/>
        <source>The database %1 was restored from %2.
The program starts again.</source>
        <translation>تم استرجاع قاعدة البيانات %1 من %2.
سيبدأ البرنامج من جديد.</translation>
    </message>
    <message>
        <location filename="../src/gui/data/RestoreControl.cpp" line="186"/>
        <source>The backup file cannot be restored:
%1

The current database was not changed.</source>
        <translation>لا يمكن استرجاع ملف النسخة الاحتياطية:
%1

لم تتغير قاعدة البيانات الحالية.</translation>
    </message>
    <message>
        <location filename="../src/gui/data/RestoreControl.cpp" line="1"/>
        <source>The database %1 was restored from %2.</source>
        <translation>تم استرجاع قاعدة البيانات %1 من %2.</translation>
    </message>
    <message>
        <location filename="../src/gui/data/RestoreControl.cpp" line="1"/>
        <source>Put %1 back in place of %2?
The database as it is now is kept as a copy in turn.</source>
        <translation>هل تريد إعادة %1 مكان %2؟
تُحفظ قاعدة البيانات بحالتها الآن كنسخة أيضًا.</translation>
    </message>
    <message>
        <location filename="../src/gui/data/RestoreControl.cpp" line="1"/>
        <source>%1 was put back as %2.</source>
        <translation>أعيدت %1 لتكون %2.</translation>
    </message>
    <message>
        <location filename="../src/gui/data/RestoreControl.cpp" line="1"/>
        <source>The database as it was is kept as %1; the last %2 copies are kept and the restore window can put them back.</source>
        <translation>حُفظت قاعدة البيانات كما كانت باسم %1؛ تُحفظ آخر %2 نسخ ويمكن إعادتها من نافذة الاسترجاع.</translation>
    </message>
    <message>
        <location filename="../src/gui/data/RestoreControl.cpp" line="1"/>
        <source>The program starts again.</source>
        <translation>سيبدأ البرنامج من جديد.</translation>
    </message>
</context>
<context>
    <name>SalariesTab</name>
    <message>
        <location filename="../src/gui/payroll/SalariesTab.ui" line="15"/>
        <source>Salaries of the year, month by month</source>
        <translation>رواتب السنة شهراً بشهر</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/SalariesTab.ui" line="41"/>
        <source>Every salary of the year</source>
        <translation>كل رواتب السنة</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/SalariesTab.ui" line="61"/>
        <location filename="../src/gui/payroll/SalariesTab.cpp" line="84"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/SalariesTab.ui" line="66"/>
        <source>Month</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/SalariesTab.ui" line="71"/>
        <source>About</source>
        <translation>البيان</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/SalariesTab.ui" line="76"/>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/SalariesTab.ui" line="86"/>
        <source>&amp;Pay</source>
        <translation>&amp;دفع له</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/SalariesTab.ui" line="106"/>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/SalariesTab.ui" line="113"/>
        <source>Print Details</source>
        <translation>طباعة التفاصيل</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/SalariesTab.cpp" line="57"/>
        <location filename="../src/gui/payroll/SalariesTab.cpp" line="61"/>
        <source>Salaries </source>
        <translation>الرواتب</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/SalariesTab.cpp" line="70"/>
        <source>Salaries</source>
        <translation>الرواتب</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/SalariesTab.cpp" line="87"/>
        <source>Total</source>
        <translation>المجموع</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/SalariesTab.cpp" line="98"/>
        <location filename="../src/gui/payroll/SalariesTab.cpp" line="124"/>
        <source>The salaries could not be read:</source>
        <translation>تعذرت قراءة الرواتب:</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/SalariesTab.cpp" line="153"/>
        <source>From Salaries</source>
        <translation>من الرواتب</translation>
    </message>
</context>
<context>
    <name>SalePrinting</name>
    <message>
        <location filename="../src/gui/print/SalePrinting.cpp" line="41"/>
        <source>The document %1 cannot be read; nothing was printed.
%2</source>
        <translation>لا يمكن قراءة المستند %1؛ لم يطبع شيء.
%2</translation>
    </message>
</context>
<context>
    <name>SchemaUpgrade</name>
    <message>
        <location filename="../src/core/data/SchemaUpgrade.cpp" line="414"/>
        <source>These values of %1.%2 are used more than once: %3</source>
        <translation>هذه القيم من %1.%2 مستخدمة أكثر من مرة: %3</translation>
    </message>
    <message>
        <location filename="../src/core/data/SchemaUpgrade.cpp" line="544"/>
        <source>Data Maintenance: %1</source>
        <translation>صيانة قاعدة البيانات: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/SchemaUpgrade.cpp" line="616"/>
        <source>This database has schema version %1, made by a newer version of the program; this program knows versions up to %2.</source>
        <translation>إصدار مخطط قاعدة البيانات هذه %1، وقد أنشأتها نسخة أحدث من البرنامج؛ هذا البرنامج يعرف الإصدارات حتى %2.</translation>
    </message>
</context>
<context>
    <name>SerialDisplay</name>
    <message>
        <location filename="../src/gui/items/SerialDisplay.cpp" line="19"/>
        <location filename="../src/gui/items/SerialDisplay.cpp" line="36"/>
        <source>SNo</source>
        <translation>الرقم التسلسلي</translation>
    </message>
</context>
<context>
    <name>SerialNumbers</name>
    <message>
        <location filename="../src/core/items/SerialNumbers.cpp" line="168"/>
        <source>Beginning Inventory</source>
        <translation>بضاعة أول المدة</translation>
    </message>
    <message>
        <location filename="../src/core/items/SerialNumbers.cpp" line="184"/>
        <source>No:</source>
        <translation>رقم:</translation>
    </message>
    <message>
        <location filename="../src/core/items/SerialNumbers.cpp" line="184"/>
        <source>  Date:</source>
        <translation>  التاريخ:</translation>
    </message>
    <message>
        <location filename="../src/core/items/SerialNumbers.cpp" line="186"/>
        <source>  Name:</source>
        <translation>  الاسم:</translation>
    </message>
    <message>
        <location filename="../src/core/items/SerialNumbers.cpp" line="200"/>
        <source>This line has no serial numbers.</source>
        <translation>لا توجد أرقام تسلسلية لهذا السطر.</translation>
    </message>
    <message>
        <location filename="../src/core/items/SerialNumbers.cpp" line="203"/>
        <source>Error </source>
        <translation>خطأ </translation>
    </message>
    <message>
        <location filename="../src/core/items/SerialNumbers.cpp" line="208"/>
        <source>A serial number has at most %1 characters: %2</source>
        <translation>الرقم التسلسلي لا يزيد عن %1 حرفاً: %2</translation>
    </message>
    <message>
        <location filename="../src/core/items/SerialNumbers.cpp" line="216"/>
        <location filename="../src/core/items/SerialNumbers.cpp" line="222"/>
        <location filename="../src/core/items/SerialNumbers.cpp" line="228"/>
        <location filename="../src/core/items/SerialNumbers.cpp" line="230"/>
        <source>The serial numbers were not saved: %1</source>
        <translation>لم تحفظ الأرقام التسلسلية: %1</translation>
    </message>
    <message>
        <location filename="../src/core/items/SerialNumbers.cpp" line="218"/>
        <source>The serial numbers were not saved: the line no longer exists.</source>
        <translation>لم تحفظ الأرقام التسلسلية: السطر لم يعد موجوداً.</translation>
    </message>
    <message>
        <location filename="../src/core/items/SerialNumbers.cpp"/>
        <source>A serial number</source>
        <translation>رقم تسلسلي</translation>
    </message>
</context>
<context>
    <name>SettingsSave</name>
    <message>
        <location filename="../src/gui/shell/SettingsSave.cpp" line="24"/>
        <source>These settings apply now, but only the current year of the main company keeps them: they are lost when the program closes or another year is opened.</source>
        <translation>تُطبَّق هذه الإعدادات الآن، لكن لا تحفظها إلا السنة الحالية للشركة الرئيسية: تضيع عند إغلاق البرنامج أو فتح سنة أخرى.</translation>
    </message>
</context>
<context>
    <name>SqlCompose</name>
    <message>
        <location filename="../src/core/reports/SqlCompose.cpp" line="219"/>
        <source>Free select</source>
        <translation>استعلام حر</translation>
    </message>
    <message>
        <location filename="../src/core/reports/SqlCompose.cpp" line="220"/>
        <source>Sales by customer</source>
        <translation>المبيعات حسب العميل</translation>
    </message>
    <message>
        <location filename="../src/core/reports/SqlCompose.cpp" line="228"/>
        <source>Sales invoices</source>
        <translation>فواتير المبيعات</translation>
    </message>
    <message>
        <location filename="../src/core/reports/SqlCompose.cpp" line="236"/>
        <source>Purchase invoices</source>
        <translation>فواتير المشتريات</translation>
    </message>
    <message>
        <location filename="../src/core/reports/SqlCompose.cpp" line="244"/>
        <source>Items</source>
        <translation>العناصر</translation>
    </message>
    <message>
        <location filename="../src/core/reports/SqlCompose.cpp" line="252"/>
        <source>Payment vouchers</source>
        <translation>سندات الصرف</translation>
    </message>
    <message>
        <location filename="../src/core/reports/SqlCompose.cpp" line="260"/>
        <source>Receipt vouchers</source>
        <translation>سندات القبض</translation>
    </message>
    <message>
        <location filename="../src/core/reports/SqlCompose.cpp" line="268"/>
        <source>Opening balances</source>
        <translation>الأرصدة الافتتاحية</translation>
    </message>
    <message>
        <location filename="../src/core/reports/SqlCompose.cpp" line="276"/>
        <source>Opening stock</source>
        <translation>بضاعة أول العام</translation>
    </message>
    <message>
        <location filename="../src/core/reports/SqlCompose.cpp" line="284"/>
        <source>Employees</source>
        <translation>الموظفون</translation>
    </message>
    <message>
        <location filename="../src/core/reports/SqlCompose.cpp" line="200"/>
        <source>Choose a field first</source>
        <translation>اختر حقلاً أولاً</translation>
    </message>
    <message>
        <location filename="../src/core/reports/SqlCompose.cpp" line="202"/>
        <source>Choose the second field</source>
        <translation>اختر الحقل الثاني</translation>
    </message>
    <message>
        <location filename="../src/core/reports/SqlCompose.cpp" line="210"/>
        <source>You must put Name of field</source>
        <translation>يجب أن تضع اسماً للحقل</translation>
    </message>
</context>
<context>
    <name>SqlReports</name>
    <message>
        <location filename="../src/core/reports/SqlReports.cpp" line="54"/>
        <source>Write a name for the statement</source>
        <translation>اكتب اسماً للجملة</translation>
    </message>
    <message>
        <location filename="../src/core/reports/SqlReports.cpp" line="58"/>
        <source>The name is longer than %1 characters</source>
        <translation>الاسم أطول من %1 حرفاً</translation>
    </message>
    <message>
        <location filename="../src/core/reports/SqlReports.cpp" line="62"/>
        <source>There is no statement to save</source>
        <translation>لا توجد جملة لحفظها</translation>
    </message>
    <message>
        <location filename="../src/core/reports/SqlReports.cpp" line="73"/>
        <source>A statement named &quot;%1&quot; is saved already</source>
        <translation>توجد جملة محفوظة باسم &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/core/reports/SqlReports.cpp" line="95"/>
        <source>The statement is not saved any more</source>
        <translation>الجملة لم تعد محفوظة</translation>
    </message>
    <message>
        <location filename="../src/core/reports/SqlReports.cpp" line="104"/>
        <source>The statement could not be deleted</source>
        <translation>تعذر حذف الجملة</translation>
    </message>
</context>
<context>
    <name>StartupOpen</name>
    <message>
        <location filename="../src/core/data/StartupOpen.cpp" line="82"/>
        <source>A new year database %1 was created in %2</source>
        <translation>تم إنشاء قاعدة بيانات السنة %1 في %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/StartupOpen.cpp" line="90"/>
        <source>SQL Server Error OR Database is not exists:</source>
        <translation>خطأ في الخادم أو قاعدة البيانات غير موجودة:</translation>
    </message>
</context>
<context>
    <name>StatementsPage</name>
    <message>
        <location filename="../src/gui/accounts/StatementsPage.ui" line="20"/>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/StatementsPage.ui" line="41"/>
        <source>Del 0 </source>
        <translation>حذف الأصفار</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/StatementsPage.ui" line="54"/>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/StatementsPage.ui" line="61"/>
        <location filename="../src/gui/accounts/StatementsPage.ui" line="203"/>
        <location filename="../src/gui/accounts/StatementsPage.cpp" line="173"/>
        <source>Debit</source>
        <translation>مدين</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/StatementsPage.ui" line="68"/>
        <location filename="../src/gui/accounts/StatementsPage.ui" line="226"/>
        <location filename="../src/gui/accounts/StatementsPage.cpp" line="181"/>
        <source>Credit</source>
        <translation>دائن</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/StatementsPage.ui" line="283"/>
        <source>Credit</source>
        <comment>voucher</comment>
        <translation>قبض</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/StatementsPage.ui" line="111"/>
        <source>Tel :</source>
        <translation>هاتف :</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/StatementsPage.ui" line="135"/>
        <location filename="../src/gui/accounts/StatementsPage.ui" line="310"/>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/StatementsPage.ui" line="142"/>
        <location filename="../src/gui/accounts/StatementsPage.ui" line="317"/>
        <source>Copy to Excel</source>
        <translation>نسخ لإكسل</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/StatementsPage.ui" line="249"/>
        <source>Balance</source>
        <translation>الرصيد</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/StatementsPage.ui" line="276"/>
        <source>Pay</source>
        <translation>دفع</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/StatementsPage.ui" line="290"/>
        <source>Cheque</source>
        <translation>شيك</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/StatementsPage.cpp" line="80"/>
        <source>Debits </source>
        <translation>الذمم</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/StatementsPage.cpp" line="88"/>
        <source>Debit of </source>
        <translation>ذمة </translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/StatementsPage.cpp" line="90"/>
        <source>Balance:   </source>
        <translation>الرصيد:    </translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/StatementsPage.cpp" line="175"/>
        <source>/ on him</source>
        <translation>/ عليه</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/StatementsPage.cpp" line="183"/>
        <source>/ for him</source>
        <translation>/ له</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/StatementsPage.cpp" line="209"/>
        <source>The statements could not be filled:</source>
        <translation>تعذر ملء كشوف الحسابات:</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/StatementsPage.cpp" line="249"/>
        <location filename="../src/gui/accounts/StatementsPage.cpp" line="300"/>
        <location filename="../src/gui/accounts/StatementsPage.cpp" line="308"/>
        <source>The statements could not be read:</source>
        <translation>تعذرت قراءة كشوف الحسابات:</translation>
    </message>
</context>
<context>
    <name>StockModel</name>
    <message>
        <location filename="../src/gui/items/StockModel.cpp" line="101"/>
        <source>Item Code</source>
        <translation>الترميز</translation>
    </message>
    <message>
        <location filename="../src/gui/items/StockModel.cpp" line="103"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location filename="../src/gui/items/StockModel.cpp" line="105"/>
        <source>Quantity</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <location filename="../src/gui/items/StockModel.cpp" line="107"/>
        <source>Cost Rate</source>
        <translation>سعر التكلفة</translation>
    </message>
    <message>
        <location filename="../src/gui/items/StockModel.cpp" line="109"/>
        <source>Down!</source>
        <translation>المنخفض</translation>
    </message>
</context>
<context>
    <name>StockPage</name>
    <message>
        <location filename="../src/gui/items/StockPage.ui" line="11"/>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <location filename="../src/gui/items/StockPage.ui" line="28"/>
        <source>&amp;Down!</source>
        <translation>المنخفض</translation>
    </message>
    <message>
        <location filename="../src/gui/items/StockPage.ui" line="35"/>
        <source>Up to Date</source>
        <translation>حتى اليوم</translation>
    </message>
    <message>
        <location filename="../src/gui/items/StockPage.ui" line="55"/>
        <location filename="../src/gui/items/StockPage.ui" line="58"/>
        <source>Re Calc Store</source>
        <translation>إعادة حساب المخزن</translation>
    </message>
    <message>
        <location filename="../src/gui/items/StockPage.ui" line="95"/>
        <source>Print Table</source>
        <translation>طباعة جدول</translation>
    </message>
    <message>
        <location filename="../src/gui/items/StockPage.ui" line="115"/>
        <source>Total Amount</source>
        <translation>المبلغ الإجمالي</translation>
    </message>
    <message>
        <location filename="../src/gui/items/StockPage.cpp" line="140"/>
        <source>The stock could not be computed:</source>
        <translation>تعذر حساب المخزن:</translation>
    </message>
    <message>
        <location filename="../src/gui/items/StockPage.cpp" line="145"/>
        <source>The stock list could not be read:</source>
        <translation>تعذرت قراءة قائمة المخزن:</translation>
    </message>
</context>
<context>
    <name>StoreChk</name>
    <message>
        <location filename="../src/gui/items/OpeningStockPage.cpp" line="220"/>
        <location filename="../src/core/items/StoreChk.cpp" line="62"/>
        <source>Wait</source>
        <translation>انتظر</translation>
    </message>
    <message>
        <location filename="../src/core/items/StoreChk.cpp" line="124"/>
        <source>No database is open</source>
        <translation>لا توجد قاعدة بيانات مفتوحة</translation>
    </message>
</context>
<context>
    <name>StoreTopBar</name>
    <message>
        <location filename="../src/gui/shell/StoreTopBar.ui" line="24"/>
        <source>Switch the interface language</source>
        <translation>تبديل لغة الواجهة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreTopBar.ui" line="34"/>
        <source>Calculator</source>
        <translation>الآلة الحاسبة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreTopBar.ui" line="122"/>
        <source>Logout Ctrl+F1</source>
        <translation>تسجيل الخروج Ctrl+F1</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreTopBar.ui" line="129"/>
        <source>Working Year</source>
        <translation>سنة العمل</translation>
    </message>
</context>
<context>
    <name>SummaryListModel</name>
    <message>
        <location filename="../src/gui/reports/SummaryListModel.cpp" line="131"/>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryListModel.cpp" line="133"/>
        <source>No.</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryListModel.cpp" line="135"/>
        <location filename="../src/gui/reports/SummaryListModel.cpp" line="150"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryListModel.cpp" line="137"/>
        <source>About</source>
        <translation>البيان</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryListModel.cpp" line="139"/>
        <location filename="../src/gui/reports/SummaryListModel.cpp" line="152"/>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryListModel.cpp" line="146"/>
        <source>Total Amount</source>
        <translation>المبلغ الإجمالي</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryListModel.cpp" line="148"/>
        <source>Invoice No</source>
        <translation>رقم الفاتورة</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryListModel.cpp" line="154"/>
        <source>Cash</source>
        <translation>نقدي</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryListModel.cpp" line="110"/>
        <source>Return %1</source>
        <translation>مرتجع %1</translation>
    </message>
</context>
<context>
    <name>SummaryListPanel</name>
    <message>
        <location filename="../src/gui/reports/SummaryListPanel.ui" line="98"/>
        <source>Total</source>
        <translation>المجموع</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryListPanel.ui" line="121"/>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryListPanel.cpp" line="110"/>
        <source>Purchases</source>
        <translation>المشتريات</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryListPanel.cpp" line="112"/>
        <source>Sales</source>
        <translation>المبيعات</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryListPanel.cpp" line="114"/>
        <source>Payment Voucher</source>
        <translation> سندات الصرف</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryListPanel.cpp" line="116"/>
        <source>Credit Voucher</source>
        <translation>سندات القبض</translation>
    </message>
</context>
<context>
    <name>SummaryMonthRowModel</name>
    <message>
        <location filename="../src/gui/reports/SummaryMonthRowModel.cpp" line="49"/>
        <source>Month</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryMonthRowModel.cpp" line="51"/>
        <source>+Sales</source>
        <translation>+المبيعات</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryMonthRowModel.cpp" line="53"/>
        <source>-Purchases</source>
        <translation>-المشتريات</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryMonthRowModel.cpp" line="55"/>
        <source>+Goods</source>
        <translation>+البضاعة</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryMonthRowModel.cpp" line="57"/>
        <source>+Credit V.*</source>
        <translation>+القبض*</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryMonthRowModel.cpp" line="59"/>
        <source>-Pay V.*</source>
        <translation>-الصرف*</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryMonthRowModel.cpp" line="61"/>
        <source>-Salaries</source>
        <translation>-الرواتب</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryMonthRowModel.cpp" line="63"/>
        <source>Net Profit</source>
        <translation>الربح الصافي</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <location filename="../src/gui/reports/SummaryPage.cpp" line="22"/>
        <source>Statistics</source>
        <translation>إحصائيات</translation>
    </message>
</context>
<context>
    <name>SummaryTab</name>
    <message>
        <location filename="../src/gui/reports/SummaryTab.ui" line="11"/>
        <source>Date Options</source>
        <translation>خيارات التاريخ</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryTab.ui" line="17"/>
        <source>This Year</source>
        <translation>هذه السنة</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryTab.ui" line="27"/>
        <source>A month</source>
        <translation>شهر ما</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryTab.ui" line="34"/>
        <source>Today</source>
        <translation>هذا اليوم</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryTab.ui" line="41"/>
        <source>From To</source>
        <translation>من إلى</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryTab.ui" line="111"/>
        <source>Print Monthly Report</source>
        <translation>طباعة تقرير شهري</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryTab.ui" line="118"/>
        <source>From</source>
        <translation>من</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryTab.ui" line="138"/>
        <source>To</source>
        <translation>إلى</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryTab.ui" line="175"/>
        <source>Search for Name</source>
        <translation>البحث عن اسم</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryTab.ui" line="192"/>
        <source>Effect on Profit only</source>
        <translation>المؤثر في الربح فقط</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryTab.ui" line="227"/>
        <source>Salaries</source>
        <translation>الرواتب</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryTab.ui" line="250"/>
        <source>Net</source>
        <translation>الصافي</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryTab.cpp" line="224"/>
        <source>Some figures could not be read and show 0:</source>
        <translation>تعذرت قراءة بعض الأرقام فظهرت صفراً:</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryTab.cpp" line="246"/>
        <source>The cash book could not be read:</source>
        <translation>تعذرت قراءة الصندوق:</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryTab.cpp" line="263"/>
        <source>The monthly table could not be computed:</source>
        <translation>تعذر حساب الجدول الشهري:</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/SummaryTab.cpp" line="275"/>
        <source>Sum </source>
        <translation>احصائيات</translation>
    </message>
</context>
<context>
    <name>TAddUserForm</name>
    <message>
        <location filename="../src/gui/shell/TAddUserForm.ui" line="14"/>
        <location filename="../src/gui/shell/TAddUserForm.cpp" line="83"/>
        <location filename="../src/gui/shell/TAddUserForm.cpp" line="129"/>
        <source>Add New User</source>
        <translation>إضافة مستخدم جديد</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TAddUserForm.ui" line="22"/>
        <source>User</source>
        <translation>المستخدم</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TAddUserForm.ui" line="49"/>
        <source>User Name</source>
        <translation>اسم  دخول المستخدم</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TAddUserForm.ui" line="93"/>
        <source>Sale Input</source>
        <translation>طريقة إدخال البيع</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TAddUserForm.ui" line="101"/>
        <source>Page Style</source>
        <translation>شكل الصفحات</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TAddUserForm.ui" line="142"/>
        <source>Password</source>
        <translation>كلمة السر</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TAddUserForm.ui" line="162"/>
        <source>Repeat Password</source>
        <translation>تأكيد كلمة السر</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TAddUserForm.ui" line="194"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TAddUserForm.ui" line="204"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TAddUserForm.cpp" line="83"/>
        <location filename="../src/gui/shell/TAddUserForm.cpp" line="129"/>
        <source>Edit User</source>
        <translation>تعديل بيانات مستخدم</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TAddUserForm.cpp" line="163"/>
        <source>The accounts could not be read:
%1</source>
        <translation>تعذرت قراءة الحسابات:
%1</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TAddUserForm.cpp" line="192"/>
        <source>The account could not be added:
%1</source>
        <translation>تعذرت إضافة الحساب:
%1</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TAddUserForm.cpp" line="234"/>
        <source>The user could not be saved:
%1</source>
        <translation>تعذر حفظ المستخدم:
%1</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TAddUserForm.ui" line="42"/>
        <source>Add Name</source>
        <translation>إضافة اسم</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TAddUserForm.ui" line="66"/>
        <source>These data cannot be changed</source>
        <translation>لا يمكن تغيير هذه البيانات</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TAddUserForm.ui" line="77"/>
        <source>User Kind</source>
        <translation>نوع المستخدم</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TAddUserForm.ui" line="85"/>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TAddUserForm.ui" line="113"/>
        <source>POS, Q. Key, One Print</source>
        <translation>نقطة بيع، لوحة المفاتيح السريعة، نسخة واحدة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TAddUserForm.ui" line="120"/>
        <source>Coupon, Print 1 Item</source>
        <translation>قسيمة، طباعة عنصر واحد</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TAddUserForm.ui" line="135"/>
        <source>Change Password</source>
        <translation>تغيير كلمة السر</translation>
    </message>
</context>
<context>
    <name>TAllSnoForm</name>
    <message>
        <location filename="../src/gui/items/TAllSnoForm.ui" line="14"/>
        <source>Invoice SNO</source>
        <translation>الأرقام التسلسلية للفاتورة</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TAllSnoForm.ui" line="35"/>
        <source>Item ID</source>
        <translation>رقم العنصر</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TAllSnoForm.ui" line="40"/>
        <source>SNo</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TAllSnoForm.ui" line="45"/>
        <source>Item Code</source>
        <translation>رمز العنصر</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TAllSnoForm.ui" line="50"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TAllSnoForm.ui" line="65"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TAllSnoForm.ui" line="72"/>
        <source>Group by Item</source>
        <translation>تجميع حسب العنصر</translation>
    </message>
</context>
<context>
    <name>TBarForm</name>
    <message>
        <location filename="../src/gui/items/TBarForm.ui" line="6"/>
        <source>Barcode</source>
        <translation>باركود</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TBarForm.ui" line="42"/>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TBarForm.ui" line="52"/>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TBarForm.ui" line="62"/>
        <source>Printer setup of the label sheet</source>
        <translation>إعداد طابعة ورقة الملصقات</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TBarForm.ui" line="85"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TBarForm.ui" line="75"/>
        <source>Design</source>
        <translation>تصميم</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TBarForm.cpp" line="49"/>
        <location filename="../src/gui/items/TBarForm.cpp" line="111"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TBarForm.cpp" line="319"/>
        <source>The labels could not be printed.</source>
        <translation>تعذرت طباعة الملصقات.</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TBarForm.cpp" line="331"/>
        <source>Save the labels as PDF</source>
        <translation>حفظ الملصقات بصيغة PDF</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TBarForm.cpp" line="331"/>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TCalcForm</name>
    <message>
        <location filename="../src/gui/side/TCalcForm.ui" line="17"/>
        <source>Calculator</source>
        <translation>الآلة الحاسبة</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TCalcForm.ui" line="41"/>
        <source>A number is kept in the memory</source>
        <translation>يوجد رقم محفوظ في الذاكرة</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TCalcForm.ui" line="116"/>
        <source>Clear the memory</source>
        <translation>مسح الذاكرة</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TCalcForm.ui" line="141"/>
        <source>Recall the memory</source>
        <translation>استدعاء الذاكرة</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TCalcForm.ui" line="166"/>
        <source>Add to the memory</source>
        <translation>إضافة إلى الذاكرة</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TCalcForm.ui" line="191"/>
        <source>Subtract from the memory</source>
        <translation>طرح من الذاكرة</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TCalcForm.ui" line="216"/>
        <source>Clear all (Esc)</source>
        <translation>مسح الكل (Esc)</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TCalcForm.ui" line="241"/>
        <source>Clear the number (Delete)</source>
        <translation>مسح الرقم (Delete)</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TCalcForm.ui" line="266"/>
        <source>Remove the last digit (Backspace)</source>
        <translation>حذف آخر رقم (Backspace)</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TCalcForm.ui" line="577"/>
        <source>Change the sign (F9)</source>
        <translation>تغيير الإشارة (F9)</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TCalcForm.ui" line="646"/>
        <source>Result (Enter)</source>
        <translation>النتيجة (Enter)</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TCalcForm.ui" line="671"/>
        <source>Percent</source>
        <translation>نسبة مئوية</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TCalcForm.ui" line="696"/>
        <source>Put the result into the field you were in (Ctrl+Enter)</source>
        <translation>ضع النتيجة في الحقل الذي كنت فيه (Ctrl+Enter)</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TCalcForm.ui" line="699"/>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TCalcForm.cpp" line="185"/>
        <source>The cell cannot take the result now.</source>
        <translation>لا تقبل الخلية النتيجة الآن.</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TCalcForm.cpp" line="191"/>
        <source>Click into the field the result should go to, then paste.</source>
        <translation>انقر في الحقل الذي تريد وضع النتيجة فيه، ثم الصق.</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TCalcForm.cpp" line="200"/>
        <location filename="../src/gui/side/TCalcForm.cpp" line="237"/>
        <source>The field does not take the result %1.</source>
        <translation>لا يقبل الحقل النتيجة %1.</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TCalcForm.cpp" line="205"/>
        <source>The result %1 is outside what the field takes (%2 to %3).</source>
        <translation>النتيجة %1 خارج ما يقبله الحقل (من %2 إلى %3).</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TCalcForm.cpp" line="222"/>
        <source>The field takes whole numbers only; the result is %1.</source>
        <translation>يقبل الحقل الأعداد الصحيحة فقط؛ النتيجة %1.</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TCalcForm.cpp" line="331"/>
        <source>Cannot divide by zero</source>
        <translation>لا يمكن القسمة على صفر</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TCalcForm.cpp" line="334"/>
        <source>Result too large</source>
        <translation>النتيجة كبيرة جداً</translation>
    </message>
</context>
<context>
    <name>TChangePassForm</name>
    <message>
        <location filename="../src/gui/shell/TChangePassForm.ui" line="14"/>
        <source>Change Password</source>
        <translation>تغيير كلمة السر</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TChangePassForm.ui" line="22"/>
        <source>Old Password</source>
        <translation>كلمة السر القديمة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TChangePassForm.ui" line="42"/>
        <source>New Password</source>
        <translation>كلمة السر الجديدة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TChangePassForm.ui" line="62"/>
        <source>Confirm Password</source>
        <translation>تأكيد كلمة السر</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TChangePassForm.ui" line="93"/>
        <source>Change</source>
        <translation>غير الكلمة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TChangePassForm.ui" line="103"/>
        <source>Cancel</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TChangePassForm.cpp" line="28"/>
        <source>Wrong Password</source>
        <translation>كلمة السر غير صحيحة </translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TChangePassForm.cpp" line="44"/>
        <source>The password could not be saved:
%1</source>
        <translation>تعذر حفظ كلمة السر:
%1</translation>
    </message>
</context>
<context>
    <name>TChequeForm</name>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.ui" line="14"/>
        <source>Cheque Options</source>
        <translation>Cheque Options</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.ui" line="68"/>
        <source>Print Test</source>
        <translation>Print Test</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.ui" line="85"/>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.ui" line="109"/>
        <source>First</source>
        <translation>First</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.ui" line="119"/>
        <source>Prior</source>
        <translation>Prior</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.ui" line="129"/>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.ui" line="139"/>
        <source>Last</source>
        <translation>Last</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.ui" line="177"/>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.ui" line="187"/>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.ui" line="197"/>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.ui" line="207"/>
        <source>Post</source>
        <translation>Post</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.ui" line="217"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.ui" line="226"/>
        <location filename="../src/gui/accounts/TChequeForm.cpp" line="580"/>
        <source>Load Cheque Image</source>
        <translation>Load Cheque Image</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.ui" line="233"/>
        <source>Save Options</source>
        <translation>Save Options</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.ui" line="242"/>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.ui" line="256"/>
        <source>Labels Count</source>
        <translation>Labels Count</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.ui" line="276"/>
        <source>B/A Ammount</source>
        <translation>B/A Ammount</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.ui" line="290"/>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.ui" line="300"/>
        <location filename="../src/gui/accounts/TChequeForm.ui" line="317"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.ui" line="307"/>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.ui" line="324"/>
        <source>Portial</source>
        <translation>Portial</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.cpp" line="364"/>
        <source>The banks could not be read:
%1</source>
        <translation>تعذّرت قراءة البنوك:
%1</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.cpp" line="429"/>
        <location filename="../src/gui/accounts/TChequeForm.cpp" line="619"/>
        <source>The cheque layout of the bank &quot;%1&quot; could not be saved:
%2</source>
        <translation>تعذّر حفظ تصميم شيك البنك &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.cpp" line="460"/>
        <source>The cheque layout of the bank &quot;%1&quot; cannot be read; the designer shows the default layout.
%2</source>
        <translation>لا يمكن قراءة تصميم شيك البنك &quot;%1&quot;؛ يعرض المصمم التصميم الافتراضي.
%2</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.cpp" line="504"/>
        <source>Enter the bank&apos;s name.</source>
        <translation>أدخل اسم البنك.</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.cpp" line="381"/>
        <source>The bank &quot;%1&quot; has changes to its cheque layout that are not saved.
Save them?</source>
        <translation>في تصميم شيك البنك &quot;%1&quot; تغييرات لم تُحفظ.
هل تريد حفظها؟</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.cpp" line="684"/>
        <source>The cheque layout of the bank &quot;%1&quot; cannot be read, so its cheques print nothing. Save a layout for it first.</source>
        <translation>لا يمكن قراءة تصميم شيك البنك &quot;%1&quot;، لذلك لا تُطبع شيكاته. احفظ له تصميماً أولاً.</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.cpp" line="514"/>
        <location filename="../src/gui/accounts/TChequeForm.cpp" line="529"/>
        <source>The bank could not be saved:
%1</source>
        <translation>تعذّر حفظ البنك:
%1</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.cpp" line="555"/>
        <source>Delete the bank &quot;%1&quot;?</source>
        <translation>حذف البنك &quot;%1&quot;؟</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.cpp" line="560"/>
        <source>The bank could not be deleted:
%1</source>
        <translation>تعذّر حذف البنك:
%1</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.cpp" line="575"/>
        <source>Insert a bank first; the picture is kept with the bank.</source>
        <translation>أضف بنكاً أولاً؛ تُحفظ الصورة مع البنك.</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.cpp" line="581"/>
        <source>Pictures (*.png *.jpg *.jpeg)</source>
        <translation>صور (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.cpp" line="587"/>
        <source>The file %1 could not be read:
%2</source>
        <translation>تعذّرت قراءة الملف %1:
%2</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.cpp" line="596"/>
        <source>The file %1 is not a PNG or JPEG picture.</source>
        <translation>الملف %1 ليس صورة PNG أو JPEG.</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TChequeForm.cpp" line="601"/>
        <source>The cheque picture could not be saved:
%1</source>
        <translation>تعذّر حفظ صورة الشيك:
%1</translation>
    </message>
</context>
<context>
    <name>TChosePrinterDialog</name>
    <message>
        <location filename="../src/gui/shell/TChosePrinterDialog.ui" line="6"/>
        <source>Chose Printer</source>
        <translation>اختر الطابعة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TChosePrinterDialog.cpp" line="42"/>
        <source>Invoice Printer</source>
        <translation>طابعة الفواتير</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TChosePrinterDialog.cpp" line="45"/>
        <source>BarCode Printer</source>
        <translation>طابعة الباركود</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TChosePrinterDialog.cpp" line="48"/>
        <source>Display Printer</source>
        <translation>طابعة شاشة الزبون</translation>
    </message>
</context>
<context>
    <name>TCusomerLCDForm</name>
    <message>
        <location filename="../src/gui/pos/TCusomerLCDForm.ui" line="6"/>
        <source>Customer</source>
        <translation>الزبون</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/TCusomerLCDForm.cpp" line="95"/>
        <location filename="../src/gui/pos/TCusomerLCDForm.cpp" line="100"/>
        <source>No.</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/TCusomerLCDForm.cpp" line="95"/>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/TCusomerLCDForm.cpp" line="95"/>
        <location filename="../src/gui/pos/TCusomerLCDForm.cpp" line="99"/>
        <location filename="../src/gui/pos/TCusomerLCDForm.cpp" line="100"/>
        <source>Note</source>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/TCusomerLCDForm.cpp" line="95"/>
        <source>Start Time</source>
        <translation>وقت البدء</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/TCusomerLCDForm.cpp" line="96"/>
        <source>Prepared</source>
        <translation>تم التحضير</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/TCusomerLCDForm.cpp" line="96"/>
        <source>Prepare Time</source>
        <translation>وقت التحضير</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/TCusomerLCDForm.cpp" line="96"/>
        <source>Delivered</source>
        <translation>تم التسليم</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/TCusomerLCDForm.cpp" line="97"/>
        <source>Delivery Time</source>
        <translation>وقت التسليم</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/TCusomerLCDForm.cpp" line="99"/>
        <source>Item Code</source>
        <translation>رمز المادة</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/TCusomerLCDForm.cpp" line="99"/>
        <location filename="../src/gui/pos/TCusomerLCDForm.cpp" line="100"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/TCusomerLCDForm.cpp" line="99"/>
        <source>Quantity</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/TCusomerLCDForm.cpp" line="100"/>
        <source>Rate</source>
        <translation>السعر</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/TCusomerLCDForm.ui" line="48"/>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
</context>
<context>
    <name>TDataFormSQL</name>
    <message>
        <location filename="../src/core/data/TDataFormSQL.cpp" line="71"/>
        <source>Database does not exist: %1</source>
        <translation>قاعدة البيانات غير موجودة: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/TDataFormSQL.cpp" line="111"/>
        <source>Wait DB Open %1</source>
        <translation>انتظر فتح قاعدة البيانات %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/TDataFormSQL.cpp" line="212"/>
        <location filename="../src/core/data/TDataFormSQL.cpp" line="239"/>
        <source>No database is open</source>
        <translation>لا توجد قاعدة بيانات مفتوحة</translation>
    </message>
</context>
<context>
    <name>TDatePickForm</name>
    <message>
        <location filename="../src/gui/shell/TDatePickForm.ui" line="41"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TDatePickForm.ui" line="51"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>TDbOptionsForm</name>
    <message>
        <location filename="../src/gui/data/TDbOptionsForm.ui" line="14"/>
        <source>Database Options</source>
        <translation>خيارات قاعدة البيانات</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TDbOptionsForm.ui" line="22"/>
        <source>Server/Server IP</source>
        <translation>الخادم/عنوان الخادم</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TDbOptionsForm.ui" line="35"/>
        <source>User Name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TDbOptionsForm.ui" line="48"/>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TDbOptionsForm.ui" line="71"/>
        <source>DB Name</source>
        <translation>اسم قاعدة البيانات</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TDbOptionsForm.ui" line="85"/>
        <source>Backup Time Delay/ Seconds</source>
        <translation>مهلة النسخ الاحتياطي/ ثوان</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TDbOptionsForm.ui" line="115"/>
        <source>Change Options</source>
        <translation>تغيير الخيارات</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TDbOptionsForm.ui" line="122"/>
        <source>Save Changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TDbOptionsForm.ui" line="129"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TDbOptionsForm.cpp" line="96"/>
        <source>The database settings could not be saved to %1:
%2</source>
        <translation>تعذر حفظ إعدادات قاعدة البيانات في %1:
%2</translation>
    </message>
</context>
<context>
    <name>TDesForm</name>
    <message>
        <location filename="../src/gui/print/TDesForm.cpp" line="90"/>
        <source>Paper of bills</source>
        <translation>ورق الفواتير</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.cpp" line="94"/>
        <source>Page, as designed</source>
        <translation>صفحة حسب التصميم</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.cpp" line="95"/>
        <source>Receipt roll 80 mm</source>
        <translation>لفافة إيصالات 80 مم</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.cpp" line="96"/>
        <source>Receipt roll 58 mm</source>
        <translation>لفافة إيصالات 58 مم</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.ui" line="13"/>
        <source>Header</source>
        <translation>الترويسة</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.ui" line="31"/>
        <source>Columns</source>
        <translation>الأعمدة</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.ui" line="49"/>
        <source>Page</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.ui" line="67"/>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.ui" line="104"/>
        <source>Texts</source>
        <translation>النصوص</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.cpp" line="75"/>
        <source>Page Height(A4=297)</source>
        <translation>ارتفاع الصفحة (A4=297)</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.cpp" line="76"/>
        <source>The TOP of First line of invoice</source>
        <translation>بداية أول سطر في الفاتورة</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.cpp" line="77"/>
        <source>Top Margin</source>
        <translation>الهامش العلوي</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.cpp" line="78"/>
        <source>Left Margin</source>
        <translation>الهامش الأيسر</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.cpp" line="79"/>
        <source>Print Header</source>
        <translation>طباعة الترويسة</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.cpp" line="80"/>
        <source>Continuous S. Invoice</source>
        <translation>فاتورة مستمرة</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.cpp" line="82"/>
        <source>Title</source>
        <translation>العناوين</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.cpp" line="83"/>
        <source>Print Invoice Kind</source>
        <translation>طباعة نوع الفاتورة</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.cpp" line="84"/>
        <source>&quot;Only&quot; first</source>
        <translation>&quot;فقط&quot; في البداية</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.cpp" line="85"/>
        <source>Shadow T. Amount</source>
        <translation>تظليل المبلغ الإجمالي</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.cpp" line="86"/>
        <source>Amount in words: automatic</source>
        <translation>المبلغ كتابة: تلقائي</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.cpp" line="87"/>
        <source>English amount in words</source>
        <translation>المبلغ كتابة بالإنجليزية</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.cpp" line="88"/>
        <source>Arabic amount in words</source>
        <translation>المبلغ كتابة بالعربية</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.cpp" line="89"/>
        <source>Closing characters</source>
        <translation>رموز الإغلاق</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.ui" line="213"/>
        <source>Load Default Options</source>
        <translation>تحميل الخيارات الافتراضية</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.ui" line="220"/>
        <source>Load Default Ostrel</source>
        <translation>تحميل خيارات أوستريل</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.ui" line="240"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.cpp" line="351"/>
        <source>Loading default values for this part. Are you sure?</source>
        <translation>سيتم تحميل القيم الافتراضية لهذا القسم. هل أنت متأكد؟</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.cpp" line="391"/>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.cpp" line="400"/>
        <source>Logo</source>
        <translation>الشعار</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.cpp" line="401"/>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>الصور (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <location filename="../src/gui/print/TDesForm.cpp" line="408"/>
        <source>The logo %1 cannot be read: %2</source>
        <translation>لا يمكن قراءة الشعار %1: %2</translation>
    </message>
</context>
<context>
    <name>TDiaryForm</name>
    <message>
        <location filename="../src/gui/side/TDiaryForm.ui" line="14"/>
        <source>Diary</source>
        <translation>المفكرة</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TDiaryForm.ui" line="22"/>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TDiaryForm.ui" line="32"/>
        <source>Shows the appointments whose note contains this text</source>
        <translation>يعرض المواعيد التي تحتوي ملاحظتها على هذا النص</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TDiaryForm.ui" line="84"/>
        <source>All Appointments</source>
        <translation>كل المواعيد</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TDiaryForm.ui" line="165"/>
        <source>From Yesterday to Tomorrow Appointments</source>
        <translation>مواعيد الأمس حتى الغد</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TDiaryForm.cpp" line="157"/>
        <source>The diary could not be read:</source>
        <translation>تعذّرت قراءة المفكرة:</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TDiaryForm.cpp" line="187"/>
        <source>New appointment</source>
        <translation>موعد جديد</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TDiaryForm.cpp" line="188"/>
        <source>Edit the current appointment</source>
        <translation>تعديل الموعد الحالي</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TDiaryForm.cpp" line="189"/>
        <source>Delete the current appointment</source>
        <translation>حذف الموعد الحالي</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TDiaryForm.cpp" line="218"/>
        <source>The appointment is not in the diary any more.</source>
        <translation>لم يعد هذا الموعد موجوداً في المفكرة.</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TDiaryForm.cpp" line="239"/>
        <source>Are you sure to delete the Item :</source>
        <translation>هل أنت متأكد أنك تريد حذف العنصر: </translation>
    </message>
</context>
<context>
    <name>TExcelForm</name>
    <message>
        <location filename="../src/gui/side/TExcelForm.ui" line="14"/>
        <source>ExcelForm</source>
        <translation>مردود السيارات</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.ui" line="27"/>
        <source>Week            Date         Galon Price  </source>
        <translation>الأسبوع            التاريخ         سعر الغالون  </translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.ui" line="77"/>
        <source>New Week</source>
        <translation>أسبوع جديد</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.ui" line="87"/>
        <source>Delete Week</source>
        <translation>حذف الأسبوع</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.ui" line="107"/>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.ui" line="110"/>
        <source>Prints the week, the drivers summary and its chart</source>
        <translation>يطبع الأسبوع وملخص السائقين ورسمه البياني</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.ui" line="120"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.ui" line="147"/>
        <source>Drivers</source>
        <translation>السائقون</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.ui" line="192"/>
        <source>Trucks</source>
        <translation>السيارات</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.ui" line="244"/>
        <source>Add a truck</source>
        <translation>إضافة سيارة</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.ui" line="254"/>
        <source>Delete the selected truck</source>
        <translation>حذف السيارة المحددة</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.ui" line="337"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.ui" line="349"/>
        <source>You can change the driver&apos;s name every week</source>
        <translation>يمكنك تغيير اسم السائق كل أسبوع</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.ui" line="359"/>
        <source>For every new week and every truck enter the odometer reading (km), how much diesel is in the truck (gallons) and how much was spent during the period before in dirhams</source>
        <translation>لكل أسبوع جديد ولكل شاحنة أدخل قراءة عداد المسافة (كم) وكم يوجد في الشاحنة ديزل(جالون) وكم صرف خلال الفترة السابقة بالدرهم</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="208"/>
        <location filename="../src/gui/side/TExcelForm.cpp" line="213"/>
        <source>Driver</source>
        <translation>السائق</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="208"/>
        <source>KM before</source>
        <translation>KM ماضي</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="208"/>
        <source>KM now</source>
        <translation>KM الحالي</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="208"/>
        <source>GLN before</source>
        <translation>GLN ماضي</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="208"/>
        <source>GLN now</source>
        <translation>GLN الحالي</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="209"/>
        <source>Diesel spent - Dhs</source>
        <translation>مصروف ديزل-درهم</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="211"/>
        <source>GLN bought</source>
        <translation>GLN صرفت</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="211"/>
        <source>KM driven</source>
        <translation>KM مشت</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="211"/>
        <source>GLN change</source>
        <translation>GLN فرق</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="211"/>
        <source>GLN actually used</source>
        <translation>GLN مصروف فعلي</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="212"/>
        <source>KM/GLN yield</source>
        <translation>KM/GLN مردود</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="212"/>
        <source>Dhs against the best</source>
        <translation>درهم عن الأفضل</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="212"/>
        <source>Dhs against the average</source>
        <translation>درهم عن المتوسط</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="213"/>
        <source>GLN</source>
        <translation>جالون</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="213"/>
        <source>KM</source>
        <translation>كم</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="213"/>
        <source>Rate</source>
        <translation>المردود</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="236"/>
        <source>The weeks could not be read:</source>
        <translation>تعذرت قراءة الأسابيع:</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="252"/>
        <source>The trucks could not be read:</source>
        <translation>تعذرت قراءة السيارات:</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="275"/>
        <location filename="../src/gui/side/TExcelForm.cpp" line="305"/>
        <source>The week could not be read:</source>
        <translation>تعذرت قراءة الأسبوع:</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="403"/>
        <source>Add a New Week</source>
        <translation>إضافة أسبوع جديد</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="406"/>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="412"/>
        <location filename="../src/gui/side/TExcelForm.cpp" line="422"/>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="415"/>
        <source>Gallon Price</source>
        <translation>سعر الغالون</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="439"/>
        <source>Are you sure to delete the week:</source>
        <translation>هل أنت متأكد أنك تريد حذف الأسبوع:</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="454"/>
        <source>Add a New Truck Number</source>
        <translation>إضافة رقم سيارة جديد</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="454"/>
        <source>Truck Number</source>
        <translation>رقم السيارة</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="502"/>
        <source>Vehicle Returns - week %1 of %2, gallon price %3</source>
        <translation>مردود السيارات - الأسبوع %1 بتاريخ %2، سعر الغالون %3</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="506"/>
        <source>Vehicle Returns</source>
        <translation>مردود السيارات</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="514"/>
        <location filename="../src/gui/side/TExcelForm.cpp" line="520"/>
        <source>Drivers Summary</source>
        <translation>ملخص السائقين</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TExcelForm.cpp" line="518"/>
        <source>Rate (km per gallon) of each driver</source>
        <translation>مردود كل سائق (كم لكل جالون)</translation>
    </message>
</context>
<context>
    <name>TGetItemForm</name>
    <message>
        <location filename="../src/gui/items/TGetItemForm.ui" line="14"/>
        <source>Select Item</source>
        <translation>اختيار عنصر</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TGetItemForm.ui" line="69"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TGetItemForm.ui" line="76"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <location filename="../src/gui/shell/THelpForm.ui" line="14"/>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/THelpForm.ui" line="22"/>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/THelpForm.ui" line="32"/>
        <source>Forward</source>
        <translation>تقدم</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/THelpForm.ui" line="42"/>
        <source>Home</source>
        <translation>البداية</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/THelpForm.ui" line="45"/>
        <source>The beginning of the help</source>
        <translation>بداية المساعدة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/THelpForm.ui" line="68"/>
        <source>Find in page:</source>
        <translation>بحث في الصفحة:</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/THelpForm.ui" line="91"/>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/THelpForm.ui" line="94"/>
        <source>Find the previous place (Shift+Enter)</source>
        <translation>البحث عن الموضع السابق (Shift+Enter)</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/THelpForm.ui" line="101"/>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/THelpForm.ui" line="104"/>
        <source>Find the next place (Enter)</source>
        <translation>البحث عن الموضع التالي (Enter)</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/THelpForm.ui" line="111"/>
        <source>Not found</source>
        <translation>غير موجود</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/THelpForm.ui" line="158"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>TLogInForm</name>
    <message>
        <location filename="../src/gui/shell/TLogInForm.ui" line="20"/>
        <location filename="../src/gui/shell/TLogInForm.ui" line="84"/>
        <source>Login</source>
        <translation>دخول</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TLogInForm.ui" line="47"/>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TLogInForm.ui" line="64"/>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TLogInForm.ui" line="103"/>
        <source>Error in DB or Log in as Admin, or No admin was added, may be you need to Add name and make it Admin</source>
        <translation>  خطأ في البيانات أو دخول تلقائي كمدير نظام لأنه لا يوجد مدير نظام حتى الآن يجب إضافة اسم ومن ثم إضافته كمدير نظام</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TLogInForm.ui" line="115"/>
        <source>Add ADMIN</source>
        <translation>إضافة مدير</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TLogInForm.ui" line="122"/>
        <source>Restore DB from (.BAK) File</source>
        <translation>استعادة من ملف (.BAK)</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TLogInForm.ui" line="129"/>
        <source>DB Options</source>
        <translation>خيارات قاعدة البيانات</translation>
    </message>
</context>
<context>
    <name>TMoneyForm</name>
    <message>
        <location filename="../src/gui/accounts/TMoneyForm.ui" line="6"/>
        <source>Mony Type مواصفات العملة</source>
        <translation>Mony Type مواصفات العملة</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TMoneyForm.ui" line="14"/>
        <source> Country</source>
        <translation> الدولة</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TMoneyForm.cpp" line="128"/>
        <source>Chose</source>
        <translation>اختر</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TMoneyForm.ui" line="42"/>
        <source>Mony Name اسم العملة</source>
        <translation>Mony Name اسم العملة</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TMoneyForm.ui" line="77"/>
        <source>Part Name اسم الجزء</source>
        <translation>Part Name اسم الجزء</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TMoneyForm.ui" line="28"/>
        <source>المثنى</source>
        <translation>المثنى</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TMoneyForm.ui" line="35"/>
        <source>الجمع</source>
        <translation>الجمع</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TMoneyForm.ui" line="116"/>
        <source>Divided to</source>
        <translation>مقسمة إلى</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TMoneyForm.ui" line="154"/>
        <source>العملة مذكر</source>
        <translation>العملة مذكر</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TMoneyForm.ui" line="161"/>
        <source>أجزاء العملة مذكر</source>
        <translation>أجزاء العملة مذكر</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TMoneyForm.ui" line="188"/>
        <source>Test</source>
        <translation>تجربة</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TMoneyForm.ui" line="245"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TMoneyForm.ui" line="255"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>TNewAppForm</name>
    <message>
        <location filename="../src/gui/side/TNewAppForm.ui" line="11"/>
        <source>Date/Time</source>
        <translation>التاريخ/الوقت</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TNewAppForm.ui" line="23"/>
        <source>dd/mm/yyyy hh:mm:ss</source>
        <translation>يوم/شهر/سنة ساعة:دقيقة:ثانية</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TNewAppForm.ui" line="30"/>
        <location filename="../src/gui/side/TNewAppForm.cpp" line="94"/>
        <source>Appointment Date</source>
        <translation>تاريخ الموعد</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TNewAppForm.ui" line="42"/>
        <source>Note</source>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TNewAppForm.ui" line="85"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TNewAppForm.ui" line="95"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TNewAppForm.cpp" line="60"/>
        <source> Edit </source>
        <translation> تحرير </translation>
    </message>
    <message>
        <location filename="../src/gui/side/TNewAppForm.cpp" line="60"/>
        <source> Insert </source>
        <translation> إضافة </translation>
    </message>
    <message>
        <location filename="../src/gui/side/TNewAppForm.cpp" line="103"/>
        <source>Error in Date</source>
        <translation>خطأ- التاريخ غير صحيح</translation>
    </message>
</context>
<context>
    <name>TNewChequeForm</name>
    <message>
        <source>Error in Amount</source>
        <translation>خطأ- المبلغ غير صحيح</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewChequeForm.ui" line="6"/>
        <source>Print Cheque</source>
        <translation>طباعة شيك</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewChequeForm.ui" line="10"/>
        <source>Bank</source>
        <translation>البنك</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewChequeForm.ui" line="21"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewChequeForm.ui" line="25"/>
        <source>Date</source>
        <translation>تاريخ</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewChequeForm.ui" line="28"/>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewChequeForm.ui" line="39"/>
        <source>One</source>
        <translation>واحد</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewChequeForm.ui" line="40"/>
        <source>Many</source>
        <translation>متعدد</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewChequeForm.ui" line="41"/>
        <source>Count</source>
        <translation>العدد</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewChequeForm.ui" line="46"/>
        <source>Account Only</source>
        <translation>على الحساب فقط</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewChequeForm.ui" line="54"/>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewChequeForm.ui" line="55"/>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewChequeForm.cpp" line="190"/>
        <source>The count of cheques is a number from 1 to %1</source>
        <translation>عدد الشيكات رقم من 1 إلى %1</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewChequeForm.cpp" line="206"/>
        <source>There is no bank to print the cheque on. Add a bank under &quot;Cheque Options&quot; first.</source>
        <translation>لا يوجد بنك لطباعة الشيك عليه. أضف بنكاً من &quot;خيارات الشيكات&quot; أولاً.</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewChequeForm.cpp" line="223"/>
        <source>The cheque layout of the bank &quot;%1&quot; cannot be read, nothing was printed: %2</source>
        <translation>لا يمكن قراءة تصميم شيك البنك &quot;%1&quot;، لم تتم الطباعة: %2</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewChequeForm.cpp" line="232"/>
        <source>Add Cheque to Diary</source>
        <translation>إضافة الشيك للمفكرة</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewChequeForm.cpp" line="260"/>
        <source>%1: the date is no date, the note cannot be dated</source>
        <translation>%1: ليس تاريخاً، لا يمكن تأريخ الملاحظة</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewChequeForm.cpp" line="270"/>
        <source>The cheque was printed but not added to the diary:</source>
        <translation>طُبع الشيك ولكن لم يُضف إلى المفكرة:</translation>
    </message>
</context>
<context>
    <name>TNewESalaryForm</name>
    <message>
        <location filename="../src/gui/payroll/TNewESalaryForm.ui" line="6"/>
        <location filename="../src/gui/payroll/TNewESalaryForm.cpp" line="45"/>
        <source> Insert </source>
        <translation> إضافة </translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewESalaryForm.cpp" line="45"/>
        <source> Edit </source>
        <translation> تحرير </translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewESalaryForm.ui" line="14"/>
        <source>Extra Salary for Month</source>
        <translation>راتب إضافي لشهر</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewESalaryForm.ui" line="34"/>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewESalaryForm.ui" line="47"/>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewESalaryForm.ui" line="75"/>
        <source>About</source>
        <translation>البيان</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewESalaryForm.ui" line="66"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewESalaryForm.ui" line="115"/>
        <source>&amp;Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewESalaryForm.ui" line="122"/>
        <source>&amp;Cancel</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewESalaryForm.cpp" line="104"/>
        <source>Extra Salary Date</source>
        <translation>تاريخ الراتب الإضافي</translation>
    </message>
</context>
<context>
    <name>TNewEmpForm</name>
    <message>
        <location filename="../src/gui/payroll/TNewEmpForm.ui" line="6"/>
        <location filename="../src/gui/payroll/TNewEmpForm.cpp" line="76"/>
        <source>Add new (Employee)</source>
        <translation>إضافة موظف</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewEmpForm.cpp" line="76"/>
        <source>Edit Employee</source>
        <translation>تعديل موظف</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewEmpForm.ui" line="14"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewEmpForm.ui" line="47"/>
        <source>Position</source>
        <translation>الوظيفة</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewEmpForm.ui" line="64"/>
        <source>Resign</source>
        <translation>استقالة</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewEmpForm.ui" line="73"/>
        <location filename="../src/gui/payroll/TNewEmpForm.cpp" line="218"/>
        <source>Resign Date</source>
        <translation>تاريخ الاستقالة</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewEmpForm.ui" line="90"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewEmpForm.ui" line="136"/>
        <source>Month</source>
        <translation>شهر</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewEmpForm.ui" line="141"/>
        <source>Basic Salary</source>
        <translation>الراتب الأساسي</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewEmpForm.ui" line="151"/>
        <source>Edit Main Emploee Info.</source>
        <translation>تعديل البيانات الأساسية للموظف</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewEmpForm.ui" line="171"/>
        <source>&amp;Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewEmpForm.ui" line="178"/>
        <source>&amp;Cancel</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewEmpForm.cpp" line="153"/>
        <source>View Only, You can not change</source>
        <translation>للعرض فقط، لا يمكنك التعديل</translation>
    </message>
</context>
<context>
    <name>TNewInvForm</name>
    <message>
        <location filename="../src/gui/documents/TNewInvForm.cpp" line="85"/>
        <source>Add new </source>
        <translation>إضافة </translation>
    </message>
    <message>
        <location filename="../src/gui/documents/TNewInvForm.cpp" line="85"/>
        <source>Edit </source>
        <translation>تعديل </translation>
    </message>
    <message>
        <location filename="../src/gui/documents/TNewInvForm.ui" line="8"/>
        <source>Company Name</source>
        <translation>اسم الشركة</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/TNewInvForm.ui" line="12"/>
        <source>Add New Name</source>
        <translation>إضافة اسم جديد</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/TNewInvForm.ui" line="16"/>
        <source>Ind. Name/Note</source>
        <translation>اسم العملية/ ملاحظات</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/TNewInvForm.ui" line="18"/>
        <source>Invoice No.</source>
        <translation>رقم الفاتورة</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/TNewInvForm.ui" line="23"/>
        <source>Cash</source>
        <translation>نقداً</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/TNewInvForm.ui" line="24"/>
        <source>Debit</source>
        <translation>مؤجل</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/TNewInvForm.ui" line="28"/>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/TNewInvForm.ui" line="30"/>
        <source>Start Prepare At</source>
        <translation>وقت بدء التجهيز</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/TNewInvForm.ui" line="35"/>
        <source>Discount</source>
        <translation>خصم</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/TNewInvForm.ui" line="36"/>
        <source>Commition</source>
        <translation>عمولة</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/TNewInvForm.ui" line="46"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/TNewInvForm.ui" line="47"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/TNewInvForm.cpp" line="236"/>
        <source>Erro No   </source>
        <translation>خطأ في الرقم </translation>
    </message>
    <message>
        <location filename="../src/gui/documents/TNewInvForm.cpp" line="285"/>
        <source>Erro No  or date </source>
        <translation>خطأ في الرقم أو التاريخ</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/TNewInvForm.ui" line="12"/>
        <source>+ New Name</source>
        <translation>+ اسم جديد</translation>
    </message>
    <message>
        <location filename="../src/gui/documents/TNewInvForm.ui" line="13"/>
        <source>Change Name</source>
        <translation>تغيير الاسم</translation>
    </message>
</context>
<context>
    <name>TNewItemForm</name>
    <message>
        <location filename="../src/gui/items/TNewItemForm.ui" line="11"/>
        <source>* Item Code</source>
        <translation>* الترميز</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TNewItemForm.ui" line="28"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TNewItemForm.ui" line="45"/>
        <source>* Item Kind</source>
        <translation>* نوع العنصر</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TNewItemForm.ui" line="69"/>
        <source>Sale Price</source>
        <translation>سعر البيع</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TNewItemForm.ui" line="82"/>
        <source>Min/stock</source>
        <translation>الحد الأدنى</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TNewItemForm.ui" line="95"/>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TNewItemForm.ui" line="112"/>
        <source>Item Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TNewItemForm.ui" line="129"/>
        <source>Note</source>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TNewItemForm.ui" line="146"/>
        <source>Is Service</source>
        <translation>خدمة</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TNewItemForm.ui" line="153"/>
        <source>Quick Key(1..24)</source>
        <translation>مفتاح سريع (1..24)</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TNewItemForm.ui" line="170"/>
        <source>Part Count</source>
        <translation>عدد الأجزاء</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TNewItemForm.ui" line="199"/>
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TNewItemForm.ui" line="225"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TNewItemForm.ui" line="235"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>TNewNameForm</name>
    <message>
        <location filename="../src/gui/accounts/TNewNameForm.ui" line="14"/>
        <source>Name/ Account</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewNameForm.ui" line="31"/>
        <source>Tel. 1</source>
        <translation>هاتف أول</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewNameForm.ui" line="48"/>
        <source>Tel. 2</source>
        <translation>هاتف ثان</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewNameForm.ui" line="65"/>
        <source>Fax No</source>
        <translation>رقم الفاكس</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewNameForm.ui" line="82"/>
        <source>Kind</source>
        <translation>التصنيف</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewNameForm.ui" line="99"/>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewNameForm.ui" line="116"/>
        <source>Note</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewNameForm.ui" line="133"/>
        <source>Cash Only</source>
        <translation>نقداً فقط</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewNameForm.ui" line="178"/>
        <source>&amp;Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewNameForm.ui" line="191"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewNameForm.ui" line="158"/>
        <source>Change Name</source>
        <translation>تغيير الاسم</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewNameForm.cpp" line="44"/>
        <source>Edit Name/Account</source>
        <translation>تعديل اسم/حساب </translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewNameForm.ui" line="6"/>
        <location filename="../src/gui/accounts/TNewNameForm.cpp" line="44"/>
        <source>Add new Name/Account</source>
        <translation>إضافة اسم/حساب </translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewNameForm.cpp" line="170"/>
        <source> Change Account Name</source>
        <translation> تبديل اسم حساب</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewNameForm.cpp" line="170"/>
        <source>Input the New Name</source>
        <translation>أدخل الاسم الجديد</translation>
    </message>
</context>
<context>
    <name>TNewOldDeptForm</name>
    <message>
        <location filename="../src/gui/accounts/TNewOldDeptForm.ui" line="6"/>
        <location filename="../src/gui/accounts/TNewOldDeptForm.cpp" line="49"/>
        <source>Add new (Opening Balance)</source>
        <translation>إضافة ذمة قديمة</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewOldDeptForm.cpp" line="49"/>
        <source>Edit Opening Balance</source>
        <translation>تعديل ذمة قديمة</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewOldDeptForm.cpp" line="155"/>
        <source>Opening Balance Date</source>
        <translation>تاريخ الذمة القديمة</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewOldDeptForm.ui" line="14"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewOldDeptForm.ui" line="47"/>
        <source>Description</source>
        <translation>البيان</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewOldDeptForm.ui" line="64"/>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewOldDeptForm.ui" line="77"/>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewOldDeptForm.ui" line="108"/>
        <source>Debit</source>
        <translation>مدين</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewOldDeptForm.ui" line="118"/>
        <source>Credit</source>
        <translation>دائن</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewOldDeptForm.ui" line="145"/>
        <source>&amp;Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewOldDeptForm.ui" line="155"/>
        <source>&amp;Cancel</source>
        <translation>تجاهل</translation>
    </message>
</context>
<context>
    <name>TNewPayForm</name>
    <message>
        <location filename="../src/gui/accounts/TNewPayForm.ui" line="9"/>
        <location filename="../src/gui/accounts/TNewPayForm.cpp" line="88"/>
        <location filename="../src/gui/accounts/TNewPayForm.cpp" line="97"/>
        <source>Payment</source>
        <translation>صرف</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewPayForm.cpp" line="88"/>
        <location filename="../src/gui/accounts/TNewPayForm.cpp" line="97"/>
        <source>Credit</source>
        <translation>قبض</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewPayForm.ui" line="15"/>
        <location filename="../src/gui/accounts/TNewPayForm.cpp" line="262"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewPayForm.ui" line="17"/>
        <source>Add New Name</source>
        <translation>إضافة اسم جديد</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewPayForm.ui" line="19"/>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewPayForm.ui" line="21"/>
        <source>About</source>
        <translation>البيان</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewPayForm.ui" line="23"/>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewPayForm.ui" line="26"/>
        <source>Effect on Debit</source>
        <translation>يؤثر بالذمة</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewPayForm.ui" line="34"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewPayForm.ui" line="35"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewPayForm.cpp" line="97"/>
        <source> Voucher Date</source>
        <translation> تاريخ السند</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewPayForm.cpp" line="262"/>
        <source> Insert New Item Name</source>
        <translation> إضافة اسم جديد</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/TNewPayForm.cpp" line="275"/>
        <source>Error, the name was not added</source>
        <translation>خطأ، لم تتم إضافة الاسم</translation>
    </message>
</context>
<context>
    <name>TNewProfitForm</name>
    <message>
        <location filename="../src/gui/payroll/TNewProfitForm.ui" line="6"/>
        <location filename="../src/gui/payroll/TNewProfitForm.cpp" line="55"/>
        <source> Insert </source>
        <translation> إضافة </translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewProfitForm.cpp" line="55"/>
        <source> Edit </source>
        <translation> تحرير </translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewProfitForm.ui" line="14"/>
        <source>Partner:</source>
        <translation>الشريك:</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewProfitForm.ui" line="30"/>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewProfitForm.ui" line="43"/>
        <source>About</source>
        <translation>البيان</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewProfitForm.ui" line="60"/>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewProfitForm.cpp" line="113"/>
        <source>Profit  Date</source>
        <translation>تاريخ الاستحقاق</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewProfitForm.ui" line="105"/>
        <source>&amp;Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewProfitForm.ui" line="115"/>
        <source>&amp;Cancel</source>
        <translation>تجاهل</translation>
    </message>
</context>
<context>
    <name>TNewPtrForm</name>
    <message>
        <location filename="../src/gui/payroll/TNewPtrForm.ui" line="6"/>
        <location filename="../src/gui/payroll/TNewPtrForm.cpp" line="54"/>
        <source>Add new (Partner)</source>
        <translation>إضافة شريك</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewPtrForm.cpp" line="54"/>
        <source>Edit Partner</source>
        <translation>تعديل شريك</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewPtrForm.ui" line="14"/>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewPtrForm.ui" line="47"/>
        <source>Share:</source>
        <translation>الحصة</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewPtrForm.ui" line="60"/>
        <source>Note:</source>
        <translation>ملاحظة:</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewPtrForm.ui" line="81"/>
        <source>Edit Main Partner Info.</source>
        <translation>تعديل البيانات الأساسية للشريك</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewPtrForm.ui" line="104"/>
        <source>&amp;Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location filename="../src/gui/payroll/TNewPtrForm.ui" line="114"/>
        <source>&amp;Cancel</source>
        <translation>تجاهل</translation>
    </message>
</context>
<context>
    <name>TNewYearForm</name>
    <message>
        <location filename="../src/gui/shell/TNewYearForm.ui" line="6"/>
        <source>Please wait    the new year is being built</source>
        <translation>يرجى الانتظار    السنة الجديدة قيد الانشاء</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TNewYearForm.ui" line="41"/>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TNewYearForm.ui" line="58"/>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>TNewYearOfferForm</name>
    <message>
        <location filename="../src/gui/shell/TNewYearOfferForm.ui" line="6"/>
        <source>New Year</source>
        <translation>سنة جديدة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TNewYearOfferForm.ui" line="39"/>
        <source>Restore from a backup</source>
        <translation>استرجاع من نسخة احتياطية</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TNewYearOfferForm.ui" line="46"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TNewYearOfferForm.cpp" line="49"/>
        <source>There is no database for the year %1; the latest year of this company is %2.</source>
        <translation>لا توجد قاعدة بيانات للسنة %1، وآخر سنة لهذه الشركة هي %2.</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TNewYearOfferForm.cpp" line="52"/>
        <source>Build the year %1 now</source>
        <translation>بناء السنة %1 الآن</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TNewYearOfferForm.cpp" line="53"/>
        <source>Open the latest year %1 (read only)</source>
        <translation>فتح آخر سنة %1 (للقراءة فقط)</translation>
    </message>
</context>
<context>
    <name>TNoteForm</name>
    <message>
        <location filename="../src/gui/side/TNoteForm.ui" line="14"/>
        <source>Note</source>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TNoteForm.ui" line="45"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TNoteForm.cpp" line="38"/>
        <source>Each year&apos;s accounts hold the months of one Gregorian year. If the zakah is computed every year in Ramadan, it covers the months of the year only up to Ramadan&apos;s month; the months after it are never counted. As Ramadan comes about eleven days earlier every year, the months left out change and grow from year to year.</source>
        <translation>تحفظ حسابات كل سنة أشهرَ سنة ميلادية واحدة. فإذا حُسبت الزكاة كل عام في شهر رمضان، فإنها لا تشمل من أشهر السنة إلا ما كان حتى شهر رمضان، ولا تُحسب الأشهر التي بعده أبداً. ولأن رمضان يتقدّم نحو أحد عشر يوماً كل عام، تتغيّر الأشهر المتروكة وتزداد من سنة إلى أخرى.</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TNoteForm.cpp" line="42"/>
        <source>The zakah should therefore be computed at the end of the Gregorian year (for example on 31/12/2006), so that all twelve months of the year are counted.</source>
        <translation>لذلك ينبغي حساب الزكاة في نهاية السنة الميلادية (مثلاً في 31/12/2006)، حتى تُحسب أشهر السنة الاثنا عشر كلها.</translation>
    </message>
    <message>
        <location filename="../src/gui/side/TNoteForm.cpp" line="45"/>
        <source>Important note</source>
        <translation>ملاحظة مهمة</translation>
    </message>
</context>
<context>
    <name>TOptForm</name>
    <message>
        <location filename="../src/gui/data/TOptForm.cpp" line="298"/>
        <source>Empty: the backup folder in the data folder</source>
        <translation>فارغ: مجلد النسخ الاحتياطي في مجلد البيانات</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="717"/>
        <source>Choose the folder</source>
        <translation>اختيار المجلد</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="729"/>
        <source>Keep daily backups</source>
        <translation>عدد النسخ اليومية المحفوظة</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="6"/>
        <source>Program Options</source>
        <translation>خيارات البرنامج</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="203"/>
        <source>First Numbers</source>
        <translation>الأرقام الأولى</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="209"/>
        <source>First Bill No.</source>
        <translation>رقم أول فاتورة</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="222"/>
        <source>First Price List No.</source>
        <translation>رقم أول عرض أسعار</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="239"/>
        <source>First Back to us No.</source>
        <translation>رقم أول مرتجع إلينا</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="256"/>
        <source>First Back from us No.</source>
        <translation>رقم أول مرتجع منا</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="273"/>
        <source>First Pay V. No.</source>
        <translation>رقم أول سند صرف</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="290"/>
        <source>First Credit V. No.</source>
        <translation>رقم أول سند قبض</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="307"/>
        <source>First Indust. V. No.</source>
        <translation>رقم أول سند تصنيع</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="376"/>
        <source>Printers</source>
        <translation>الطابعات</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="382"/>
        <source>Invoice Printer</source>
        <translation>طابعة الفواتير</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="395"/>
        <source>Display Printer</source>
        <translation>طابعة شاشة الزبون</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="414"/>
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="421"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="428"/>
        <source>Memo Display</source>
        <translation>شاشة على البرنامج</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="437"/>
        <source>BarCode Printer</source>
        <translation>طابعة الباركود</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="541"/>
        <location filename="../src/gui/data/TOptForm.ui" line="547"/>
        <source>Customer Display</source>
        <translation>شاشة الزبون</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="553"/>
        <source>Display Lines</source>
        <translation>عدد أسطر الشاشة</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="576"/>
        <source>Display Chars per Line</source>
        <translation>عدد أحرف السطر</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="599"/>
        <source>Serial Pole Display Port</source>
        <translation>منفذ شاشة الزبون التسلسلي</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="616"/>
        <source>Serial Port Speed</source>
        <translation>سرعة المنفذ التسلسلي</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="629"/>
        <source>Monitors</source>
        <translation>عدد الشاشات</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="327"/>
        <source>Yes / No Texts</source>
        <translation>نصوص نعم / لا</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="333"/>
        <source>Yes text</source>
        <translation>نص نعم</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="346"/>
        <source>No text</source>
        <translation>نص لا</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="25"/>
        <source>General Options</source>
        <translation>خيارات عامة</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="31"/>
        <source>Show Zakah</source>
        <translation>إظهار الزكاة</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="38"/>
        <source>Show Back To Us</source>
        <translation>إظهار المرتجع إلينا</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="45"/>
        <source>Show Back From Us</source>
        <translation>إظهار المرتجع منا</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="52"/>
        <source>Show Industr.</source>
        <translation>إظهار التصنيع</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="59"/>
        <source>Item Codes in English language</source>
        <translation>ترميز المواد باللغة الإنجليزية</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="66"/>
        <source>English Sales Name</source>
        <translation>أسماء المبيعات بالإنجليزية</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="73"/>
        <source>Show Menu for Cutomer</source>
        <translation>إظهار القائمة للزبون</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="80"/>
        <source>Show Cash In Caption</source>
        <translation>إظهار الصندوق في العنوان</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="87"/>
        <source>Show Top Bar</source>
        <translation>إظهار الشريط العلوي</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="94"/>
        <source>Show Bottom Bar</source>
        <translation>إظهار الشريط السفلي</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="101"/>
        <source>New Calculater</source>
        <translation>الآلة الحاسبة الجديدة</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="124"/>
        <source>Confirm Password Times</source>
        <translation>عدد مرات تأكيد كلمة المرور</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="144"/>
        <source>Frame Width</source>
        <translation>عرض الإطار</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="164"/>
        <source>Row Height</source>
        <translation>ارتفاع السطر</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="657"/>
        <location filename="../src/gui/data/TOptForm.ui" line="663"/>
        <source>Backup</source>
        <translation>النسخ الاحتياطي</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="669"/>
        <location filename="../src/gui/data/TOptForm.ui" line="973"/>
        <source>Auto save</source>
        <translation>حفظ تلقائي</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="676"/>
        <source>Auto save on exit</source>
        <translation>حفظ تلقائي عند الخروج</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="685"/>
        <source>Auto save in time</source>
        <translation>وقت الحفظ التلقائي</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="702"/>
        <location filename="../src/gui/data/TOptForm.cpp" line="97"/>
        <source>Save to path:</source>
        <translation>الحفظ في المسار:</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="752"/>
        <source>FTP Server</source>
        <translation>خادم FTP</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="765"/>
        <source>FTP User</source>
        <translation>مستخدم FTP</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="778"/>
        <source>FTP Password</source>
        <translation>كلمة مرور FTP</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="980"/>
        <source>Report Design</source>
        <translation>تصميم التقرير</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="990"/>
        <source>Money Type</source>
        <translation>نوع العملة</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="1000"/>
        <source>Cheques</source>
        <translation>الشيكات</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="1018"/>
        <source>Change Database</source>
        <translation>تغيير قاعدة البيانات</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="1025"/>
        <source>Data Maintenance</source>
        <translation>صيانة قاعدة البيانات</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="1032"/>
        <source>Build Nwe Year</source>
        <translation>بناء سنة جديدة</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="1054"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="1061"/>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="19"/>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="197"/>
        <source>Numbers and Texts</source>
        <translation>الأرقام والنصوص</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="370"/>
        <source>Printers and Devices</source>
        <translation>الطابعات والأجهزة</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="808"/>
        <source>Print Headers</source>
        <translation>ترويسة الطباعة</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="453"/>
        <source>Scale Labels</source>
        <translation>ملصقات الميزان</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="459"/>
        <source>Read scale labels (GS1 variable-measure EAN-13)</source>
        <translation>قراءة ملصقات الميزان (رموز EAN-13 متغيرة القياس GS1)</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="466"/>
        <source>Prefixes (e.g. 20-29 or 21,22)</source>
        <translation>البادئات (مثل 20-29 أو 21,22)</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="483"/>
        <source>Item code digits</source>
        <translation>عدد أرقام رمز المادة</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="506"/>
        <source>The value digits hold</source>
        <translation>أرقام القيمة تحمل</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="517"/>
        <source>Weight in grams</source>
        <translation>الوزن بالغرام</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="522"/>
        <source>Price in the smallest money unit</source>
        <translation>السعر بأصغر وحدة نقدية</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="814"/>
        <source>Print Header Texts of Each Company</source>
        <translation>نصوص ترويسة الطباعة لكل شركة</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="820"/>
        <source>Company</source>
        <translation>الشركة</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="833"/>
        <source>Name (Arabic)</source>
        <translation>الاسم (عربي)</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="850"/>
        <source>Name (English)</source>
        <translation>الاسم (إنكليزي)</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="864"/>
        <source>P.O. Box (Arabic)</source>
        <translation>صندوق البريد (عربي)</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="881"/>
        <source>P.O. Box (English)</source>
        <translation>صندوق البريد (إنكليزي)</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="895"/>
        <source>Telephone (Arabic)</source>
        <translation>الهاتف (عربي)</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="912"/>
        <source>Telephone (English)</source>
        <translation>الهاتف (إنكليزي)</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="926"/>
        <source>Fax or mobile (Arabic)</source>
        <translation>الفاكس أو الجوال (عربي)</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="943"/>
        <source>Fax or mobile (English)</source>
        <translation>الفاكس أو الجوال (إنكليزي)</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="1"/>
        <source>Carry the balances over again</source>
        <translation>إعادة نقل الأرصدة</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TOptForm.ui" line="1"/>
        <source>Recomputes the closing balances, cash and stock of the year before the latest year and puts them in place of what was carried into the latest year</source>
        <translation>يعيد حساب أرصدة وصندوق ومخزون السنة السابقة لآخر سنة ويضعها مكان ما نُقل إلى آخر سنة</translation>
    </message>
</context>
<context>
    <name>TQKBForm</name>
    <message>
        <location filename="../src/gui/pos/TQKBForm.ui" line="14"/>
        <source>Quick Keys</source>
        <translation>المفاتيح السريعة</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/TQKBForm.ui" line="950"/>
        <source>Print+New</source>
        <translation>طباعة+جديد</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/TQKBForm.ui" line="960"/>
        <source>Calc. Total</source>
        <translation>حساب المجموع</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/TQKBForm.ui" line="970"/>
        <source>Total From Inv.   No.</source>
        <translation>المجموع من الفاتورة رقم</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/TQKBForm.cpp" line="111"/>
        <source>Key</source>
        <translation>المفتاح</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/TQKBForm.cpp" line="112"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location filename="../src/gui/pos/TQKBForm.cpp" line="113"/>
        <source>Rate</source>
        <translation>السعر</translation>
    </message>
</context>
<context>
    <name>TRestoreForm</name>
    <message>
        <location filename="../src/gui/data/TRestoreForm.ui" line="6"/>
        <location filename="../src/gui/data/TRestoreForm.ui" line="15"/>
        <source>Restore Database</source>
        <translation>استرجاع قاعدة البيانات</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TRestoreForm.ui" line="30"/>
        <source>Backup file</source>
        <translation>ملف النسخة الاحتياطية</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TRestoreForm.ui" line="53"/>
        <source>Database</source>
        <translation>قاعدة البيانات</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TRestoreForm.ui" line="88"/>
        <source>Wait</source>
        <translation>انتظر</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TRestoreForm.cpp" line="66"/>
        <source>Checking the backup file...</source>
        <translation>جار فحص ملف النسخة الاحتياطية...</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TRestoreForm.cpp" line="69"/>
        <source>Restoring the database...</source>
        <translation>جار استرجاع قاعدة البيانات...</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TRestoreForm.cpp" line="72"/>
        <source>The database was restored.</source>
        <translation>تم استرجاع قاعدة البيانات.</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TRestoreForm.cpp" line="75"/>
        <source>The current database was not changed.</source>
        <translation>لم تتغير قاعدة البيانات الحالية.</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TRestoreForm.ui" line="1"/>
        <source>Copies kept before a restore</source>
        <translation>نسخ محفوظة قبل الاسترجاع</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TRestoreForm.ui" line="1"/>
        <source>Put back</source>
        <translation>إعادتها</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TRestoreForm.ui" line="1"/>
        <source>Restore from a file...</source>
        <translation>استرجاع من ملف...</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TRestoreForm.ui" line="1"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../src/gui/data/TRestoreForm.ui" line="1"/>
        <source>The database as it was before each restore is kept; the last %1 copies stay.</source>
        <translation>تُحفظ قاعدة البيانات كما كانت قبل كل استرجاع؛ وتبقى آخر %1 نسخ.</translation>
    </message>
</context>
<context>
    <name>TSNoForm</name>
    <message>
        <location filename="../src/gui/items/TSNoForm.ui" line="6"/>
        <location filename="../src/gui/items/TSNoForm.ui" line="18"/>
        <source>SNo</source>
        <translation>الأرقام التسلسلية</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TSNoForm.ui" line="75"/>
        <source>In stock</source>
        <translation>في المخزن</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TSNoForm.ui" line="50"/>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TSNoForm.ui" line="57"/>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TSNoForm.ui" line="108"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TSNoForm.ui" line="115"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TSNoForm.cpp" line="64"/>
        <location filename="../src/gui/items/TSNoForm.cpp" line="93"/>
        <location filename="../src/gui/items/TSNoForm.cpp" line="169"/>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <location filename="../src/gui/items/TSNoForm.cpp" line="175"/>
        <source>Error </source>
        <translation>خطأ </translation>
    </message>
</context>
<context>
    <name>TSqlForm</name>
    <message>
        <location filename="../src/gui/reports/TSqlForm.ui" line="2"/>
        <source>Sql</source>
        <translation>تقارير SQL</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.ui" line="2"/>
        <source>Select</source>
        <translation>الحقول</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.ui" line="2"/>
        <source>From</source>
        <translation>الجداول</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.ui" line="2"/>
        <source>Where</source>
        <translation>الشرط</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.ui" line="2"/>
        <source>Group By</source>
        <translation>التجميع</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.ui" line="2"/>
        <source>Having</source>
        <translation>شرط التجميع</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.ui" line="2"/>
        <source>Order By</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.ui" line="2"/>
        <source>Build...</source>
        <translation>بناء...</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.ui" line="2"/>
        <source>The Fields contain Reserved words</source>
        <translation>الحقول تحتوي كلمات محجوزة</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.ui" line="2"/>
        <source>Reports</source>
        <translation>التقارير</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.ui" line="2"/>
        <source>SQL DB</source>
        <translation>جمل SQL المحفوظة</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.ui" line="2"/>
        <location filename="../src/gui/reports/TSqlForm.cpp" line="303"/>
        <source>Add SQL to DB</source>
        <translation>حفظ جملة SQL</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.ui" line="2"/>
        <source>Get and run </source>
        <translation>استدعاء وتنفيذ</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.ui" line="2"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.ui" line="2"/>
        <source>SQL</source>
        <translation>جملة SQL</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.ui" line="2"/>
        <source>Run (F9)</source>
        <translation>تنفيذ</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.ui" line="2"/>
        <source>Fill</source>
        <translation>تعبئة</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.ui" line="2"/>
        <source>Print Vertical paper</source>
        <translation>طباعة الورقة طولياً</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.ui" line="2"/>
        <source>Print Width paper</source>
        <translation>طباعة الورقة عرضياً</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.ui" line="2"/>
        <source>Copy to Excel</source>
        <translation>نسخ إلى إكسل</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.ui" line="2"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.cpp" line="243"/>
        <source>At most %1 rows are shown; a statement stops after %2 seconds</source>
        <translation>يعرض %1 صف على الأكثر، وتتوقف الجملة بعد %2 ثانية</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.cpp" line="250"/>
        <source>Rows: %1</source>
        <translation>عدد الصفوف: %1</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.cpp" line="261"/>
        <source>SQL Report</source>
        <translation>تقرير SQL</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.cpp" line="274"/>
        <source>Count </source>
        <translation>العدد </translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.cpp" line="283"/>
        <source>The saved statements could not be read: %1</source>
        <translation>تعذرت قراءة الجمل المحفوظة: %1</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.cpp" line="297"/>
        <source>There is no statement to save</source>
        <translation>لا توجد جملة لحفظها</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.cpp" line="303"/>
        <source>Name of the statement</source>
        <translation>اسم الجملة</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.cpp" line="325"/>
        <source>The statement is not saved any more</source>
        <translation>الجملة لم تعد محفوظة</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.cpp" line="342"/>
        <source>Delete the saved statement &quot;%1&quot;?</source>
        <translation>هل تريد حذف الجملة المحفوظة &quot;%1&quot;؟</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.ui" line="2"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.cpp" line="252"/>
        <source>Cancelling...</source>
        <translation>جار الإلغاء...</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlForm.cpp" line="301"/>
        <source>Running: %1 s</source>
        <translation>قيد التنفيذ: %1 ث</translation>
    </message>
</context>
<context>
    <name>TSqlWForm</name>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.ui" line="2"/>
        <source>SQL Builder</source>
        <translation>بناء جملة SQL</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.ui" line="2"/>
        <source>Table</source>
        <translation>الجدول</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.ui" line="2"/>
        <source>Operation</source>
        <translation>العملية</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.ui" line="2"/>
        <location filename="../src/gui/reports/TSqlWForm.cpp" line="51"/>
        <source>Field</source>
        <translation>الحقل</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.ui" line="2"/>
        <source>Second field</source>
        <translation>الحقل الثاني</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.ui" line="2"/>
        <source>As (New field Name)</source>
        <translation>باسم (اسم الحقل الجديد)</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.ui" line="2"/>
        <source>Left side</source>
        <translation>الطرف الأيسر</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.ui" line="2"/>
        <source>Comparison</source>
        <translation>المقارنة</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.ui" line="2"/>
        <source>NOT</source>
        <translation>نفي</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.ui" line="2"/>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.ui" line="2"/>
        <source>and</source>
        <translation>و</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.ui" line="2"/>
        <source>Condition</source>
        <translation>الشرط</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.ui" line="2"/>
        <source>Direction</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.ui" line="2"/>
        <source>ASCENDINGتصاعدي</source>
        <translation>ASCENDINGتصاعدي</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.ui" line="2"/>
        <source>DESCENDINGتنازلي</source>
        <translation>DESCENDINGتنازلي</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.ui" line="2"/>
        <source>Add alone</source>
        <translation>إضافة وحده</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.ui" line="2"/>
        <source>AND</source>
        <translation>و</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.ui" line="2"/>
        <source>OR</source>
        <translation>أو</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.ui" line="2"/>
        <source>Add to the list</source>
        <translation>إضافة إلى القائمة</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.ui" line="2"/>
        <location filename="../src/gui/reports/TSqlWForm.cpp" line="170"/>
        <source>Where</source>
        <translation>الشرط</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.ui" line="2"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.ui" line="2"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.cpp" line="51"/>
        <source>Sum</source>
        <translation>المجموع</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.cpp" line="51"/>
        <source>Count</source>
        <translation>العدد</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.cpp" line="63"/>
        <source>&lt;&gt; ( not =)</source>
        <translation>&lt;&gt; ( لا يساوي)</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.cpp" line="65"/>
        <source>Between(date)</source>
        <translation>بين (تاريخين)</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.cpp" line="170"/>
        <source>Select</source>
        <translation>الحقول</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.cpp" line="170"/>
        <source>Having</source>
        <translation>شرط التجميع</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/TSqlWForm.cpp" line="171"/>
        <source>Order By</source>
        <translation>الترتيب</translation>
    </message>
</context>
<context>
    <name>TStoreForm</name>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="27"/>
        <source>Sales Invoice</source>
        <translation>فاتورة مبيعات</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="30"/>
        <source>Price List</source>
        <translation>عرض أسعار</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="32"/>
        <source>Returns To Us</source>
        <translation>مرتجع إلينا</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="36"/>
        <source>Returns From Us</source>
        <translation>مرتجع منا</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="40"/>
        <source>Purchase Invoice</source>
        <translation>فاتورة مشتريات</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="43"/>
        <source>Manufacturing</source>
        <translation>تصنيع</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="44"/>
        <source>Statistics</source>
        <translation>إحصائيات</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="45"/>
        <source>Codes</source>
        <translation>الترميز</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="46"/>
        <source>Stock</source>
        <translation>المخزن</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="47"/>
        <source>About</source>
        <translation>حول البرنامج</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="48"/>
        <source>Program Options</source>
        <translation>خيارات البرنامج</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="49"/>
        <source>Payment Voucher</source>
        <translation>سند صرف</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="50"/>
        <source>Credit Voucher</source>
        <translation>سند قبض</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="51"/>
        <source>Opening Entries</source>
        <translation>الذمم القديمة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="52"/>
        <source>Employees</source>
        <translation>الموظفون</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="53"/>
        <source>Names/Accounts</source>
        <translation>الأسماء/الحسابات</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="54"/>
        <source>Cash</source>
        <translation>الصندوق</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="55"/>
        <source>Debit</source>
        <translation>الذمم</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="56"/>
        <source>Preparation</source>
        <translation>تجهيز</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="58"/>
        <source>Today&apos;s Cash</source>
        <translation>صندوق اليوم</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="62"/>
        <source>Copy Lines</source>
        <translation>نسخ الأسطر</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="66"/>
        <source>Paste Lines</source>
        <translation>لصق الأسطر</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="69"/>
        <source>Copy Lines to File</source>
        <translation>نسخ الأسطر إلى ملف</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="70"/>
        <source>Paste Lines from File</source>
        <translation>لصق الأسطر من ملف</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="71"/>
        <source>Calculator</source>
        <translation>الآلة الحاسبة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="72"/>
        <source>Backup</source>
        <translation>نسخ احتياطي</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="73"/>
        <source>Restore</source>
        <translation>استرجاع قاعدة البيانات !!!</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="74"/>
        <source>Change Colour</source>
        <translation>تغيير اللون</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="75"/>
        <source>Change Font</source>
        <translation>تغيير الخط</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="76"/>
        <source>Change Main Font</source>
        <translation>تغيير الخط الرئيسي</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="77"/>
        <source>Default Colour</source>
        <translation>اللون الافتراضي</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="78"/>
        <source>Diary</source>
        <translation>المفكرة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="79"/>
        <source>Months Profit</source>
        <translation>المرابح الشهرية</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="80"/>
        <source>Zakah</source>
        <translation>حساب الزكاة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="81"/>
        <source>Change Cash State</source>
        <translation>تغيير حالة النقد</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="83"/>
        <source>Divide to Partners</source>
        <translation>توزيع الأرباح على الشركاء</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="86"/>
        <source>Users</source>
        <translation>مستخدمو النظام</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="87"/>
        <source>Logout</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="88"/>
        <source>Change Password</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="89"/>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="91"/>
        <source>Main Company</source>
        <translation>رئيسي</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="94"/>
        <source>Branch</source>
        <translation>فرع</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="95"/>
        <source>Transport</source>
        <translation>نقل</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="96"/>
        <source>Flats</source>
        <translation>شقق سكنية</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="97"/>
        <source>Garage</source>
        <translation>كراج</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreActions.cpp" line="98"/>
        <source>Help Contents</source>
        <translation>محتويات المساعدة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreMenus.cpp" line="17"/>
        <source>&amp;View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreMenus.cpp" line="18"/>
        <source>Invoices</source>
        <translation>فواتير</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreMenus.cpp" line="22"/>
        <source>Vouchers</source>
        <translation>سندات</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreMenus.cpp" line="29"/>
        <source>Exit and Shut Down the Computer</source>
        <translation>خروج وايقاف تشغيل وندوز</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreMenus.cpp" line="30"/>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreMenus.cpp" line="33"/>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreMenus.cpp" line="36"/>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreMenus.cpp" line="41"/>
        <source>Services</source>
        <translation>خدمات</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreMenus.cpp" line="43"/>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreMenus.cpp" line="44"/>
        <source>Arabic</source>
        <translation>عربي</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreMenus.cpp" line="46"/>
        <source>English</source>
        <translation>انجليزي</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreMenus.cpp" line="50"/>
        <source>Vehicle Returns</source>
        <translation>مردود السيارات</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreMenus.cpp" line="53"/>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreMenus.cpp" line="56"/>
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreMenus.cpp" line="58"/>
        <source>SQL (Free Reports)</source>
        <translation>تقارير حرة (SQL)</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreMenus.cpp" line="63"/>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StorePages.cpp" line="19"/>
        <source>POS</source>
        <comment>page caption</comment>
        <translation>نقطة بيع</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StorePages.cpp" line="20"/>
        <source>&amp;Invoices</source>
        <comment>page caption</comment>
        <translation>فواتير</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StorePages.cpp" line="21"/>
        <source>S&amp;tatistics</source>
        <comment>page caption</comment>
        <translation>&amp;إحصائيات</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StorePages.cpp" line="22"/>
        <source>&amp;Codes</source>
        <comment>page caption</comment>
        <translation>الترميز</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StorePages.cpp" line="23"/>
        <source>Stoc&amp;k</source>
        <comment>page caption</comment>
        <translation>المخزن</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StorePages.cpp" line="24"/>
        <source>&amp;About</source>
        <comment>page caption</comment>
        <translation>حول البرنامج</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StorePages.cpp" line="25"/>
        <source>Pa&amp;yment Voucher</source>
        <comment>page caption</comment>
        <translation>سندات الصرف</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StorePages.cpp" line="26"/>
        <source>Cre&amp;dit Voucher</source>
        <comment>page caption</comment>
        <translation>سندات القبض</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StorePages.cpp" line="27"/>
        <source>Opening Entries</source>
        <comment>page caption</comment>
        <translation>الذمم القديمة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StorePages.cpp" line="28"/>
        <source>&amp;Employees</source>
        <comment>page caption</comment>
        <translation>الموظفون</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StorePages.cpp" line="29"/>
        <source>&amp;Names/Accounts</source>
        <comment>page caption</comment>
        <translation>الأسماء/الحسابات</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StorePages.cpp" line="30"/>
        <source>Cas&amp;h</source>
        <comment>page caption</comment>
        <translation>الصندوق</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StorePages.cpp" line="31"/>
        <source>De&amp;bit</source>
        <comment>page caption</comment>
        <translation>الذمم</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StorePages.cpp" line="32"/>
        <source>Preparation</source>
        <comment>page caption</comment>
        <translation>تجهيز</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StorePages.cpp" line="33"/>
        <source>Claim</source>
        <comment>page caption</comment>
        <translation>مرتجع مزدوج</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StorePages.cpp" line="58"/>
        <source>Use [ENTER] to add item, [Ctrl]+[Del] to Delete Record</source>
        <translation> [ENTER] لإضافة عنصر  ,   [Ctrl]+[Del]لحذف عنصر</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreStartup.cpp" line="152"/>
        <source>It is new Version, You must Maitain DB, Do you like to do that now?</source>
        <translation>يبدو أن هذه نسخة جديدة،يجب صيانة قاعدة البيانات، هل تريد صيانة قاعدة البيانات الآن؟</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/OptionsControl.cpp" line="154"/>
        <source>The database settings could not be saved to %1:
%2</source>
        <translation>تعذر حفظ إعدادات قاعدة البيانات في %1:
%2</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/OptionsControl.cpp" line="178"/>
        <location filename="../src/gui/shell/StoreStartup.cpp" line="159"/>
        <source>The database maintenance failed:
%1</source>
        <translation>فشلت صيانة قاعدة البيانات:
%1</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TStoreForm.cpp" line="382"/>
        <source>       User: </source>
        <translation>       المستخدم الحالي: </translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TStoreForm.cpp" line="417"/>
        <source>Are You Sure To EXIT program?</source>
        <translation>هل أنت متأكد أنك تريد الخروج من البرنامج؟ــ</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TStoreForm.cpp" line="416"/>
        <source>Are You Sure To EXIT program and shut the computer down?</source>
        <translation>هل أنت متأكد أنك تريد الخروج من البرنامج وإيقاف تشغيل الحاسوب؟</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/YearControl.cpp" line="209"/>
        <source>The company &quot;%1&quot; has no database for the year %2.
Do you want to create it now?</source>
        <translation>لا توجد للشركة &quot;%1&quot; قاعدة بيانات للسنة %2.
هل تريد إنشاءها الآن؟</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/YearControl.cpp" line="218"/>
        <source>The database %1 could not be created:
%2</source>
        <translation>تعذر إنشاء قاعدة البيانات %1:
%2</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/SessionControl.cpp" line="336"/>
        <source>No year database is open. Check the database options or restore a backup.</source>
        <translation>لا توجد قاعدة بيانات سنة مفتوحة. راجع إعدادات قاعدة البيانات أو استرجع نسخة احتياطية.</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TStoreForm.cpp" line="464"/>
        <source>The program could not be started again. Please start it yourself.</source>
        <translation>تعذر إعادة تشغيل البرنامج. يرجى تشغيله يدوياً.</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TStoreForm.ui" line="134"/>
        <source>&amp;LogIn</source>
        <translation>&amp;دخول</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/StoreLanguage.cpp" line="73"/>
        <source>The system accounts could not be renamed:
%1</source>
        <translation>تعذرت إعادة تسمية حسابات النظام:
%1</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/SessionControl.cpp" line="99"/>
        <source>Error in Username or Password</source>
        <translation>خطأ في اسم المستخدم أو كلمة المرور</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/YearControl.cpp" line="73"/>
        <location filename="../src/gui/shell/YearControl.cpp" line="177"/>
        <location filename="../src/gui/shell/YearControl.cpp" line="294"/>
        <source>The year databases could not be listed:
%1</source>
        <translation>تعذر قراءة قائمة قواعد بيانات السنوات:
%1</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/YearControl.cpp" line="139"/>
        <source>You do not have Database in %1You must create it</source>
        <translation>لا توجد لديك قاعدة بيانات في%1يجب بناءها</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/YearControl.cpp" line="300"/>
        <source>Do you want to create The year %1?  </source>
        <translation>السنة %1غير موجودة   هل تريد بناءها؟ـ</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/YearControl.cpp" line="187"/>
        <source>The company &quot;%1&quot; has no database for the year %2.
Do you want to build it now from the year %3?</source>
        <translation>لا توجد للشركة &quot;%1&quot; قاعدة بيانات للسنة %2.
هل تريد بناءها الآن من السنة %3؟</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/YearControl.cpp" line="198"/>
        <location filename="../src/gui/shell/YearControl.cpp" line="274"/>
        <location filename="../src/gui/shell/YearControl.cpp" line="343"/>
        <source>The database %1 could not be opened:
%2</source>
        <translation>تعذر فتح قاعدة البيانات %1:
%2</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/YearControl.cpp" line="1"/>
        <source>The year %1 cannot be built before the year %2.</source>
        <translation>لا يمكن بناء السنة %1 قبل السنة %2.</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/YearControl.cpp" line="1"/>
        <source>The year %1 is not over yet: whatever is entered in it after the build reaches the year %2 only when its balances are carried over again (options window, &quot;Carry the balances over again&quot;).</source>
        <translation>السنة %1 لم تنته بعد: ما يُدخل فيها بعد البناء لا يصل إلى السنة %2 إلا بإعادة نقل الأرصدة (نافذة الخيارات، &quot;إعادة نقل الأرصدة&quot;).</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/YearControl.cpp" line="1"/>
        <source>Administrator</source>
        <translation>مدير النظام</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/YearControl.cpp" line="1"/>
        <source>An administrator must log in first.
Username</source>
        <translation>يجب أن يدخل مدير النظام أولاً.
اسم المستخدم</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/YearControl.cpp" line="1"/>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/YearControl.cpp" line="1"/>
        <source>Only an administrator may do this: wrong administrator name or password.</source>
        <translation>هذا لمدير النظام فقط: اسم المدير أو كلمة المرور خطأ.</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/YearControl.cpp" line="1"/>
        <source>Wait</source>
        <translation>انتظر</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/YearControl.cpp" line="1"/>
        <source>There is no year %1 to carry the balances over from into the year %2.</source>
        <translation>لا توجد السنة %1 لنقل أرصدتها إلى السنة %2.</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/YearControl.cpp" line="1"/>
        <source>Carry the closing balances, cash and stock of the year %1 over into the year %2 again?
What was carried into %2 before is replaced; what was entered in %2 itself stays.</source>
        <translation>هل تريد إعادة نقل أرصدة السنة %1 وصندوقها ومخزونها إلى السنة %2؟
يُستبدل ما نُقل إلى %2 من قبل، ويبقى ما أُدخل في %2 نفسها.</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/YearControl.cpp" line="1"/>
        <source>Whether the year %1 changed since its balances were carried over could not be found out:
%2</source>
        <translation>تعذر معرفة ما إذا كانت السنة %1 قد تغيرت بعد نقل أرصدتها:
%2</translation>
    </message>
</context>
<context>
    <name>TUsersForm</name>
    <message>
        <location filename="../src/gui/shell/TUsersForm.ui" line="58"/>
        <source>User</source>
        <translation>المستخدم</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TUsersForm.ui" line="100"/>
        <source>Sale Input</source>
        <translation>طريقة إدخال البيع</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TUsersForm.ui" line="114"/>
        <source>Page Style</source>
        <translation>شكل الصفحات</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TUsersForm.ui" line="205"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TUsersForm.cpp" line="190"/>
        <source>The rights could not be saved:
%1</source>
        <translation>تعذر حفظ الصلاحيات:
%1</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TUsersForm.cpp" line="201"/>
        <source>The user could not be deleted:
%1</source>
        <translation>تعذر حذف المستخدم:
%1</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TUsersForm.ui" line="14"/>
        <source>System Users</source>
        <translation>مستخدمو النظام</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TUsersForm.ui" line="43"/>
        <source>Login Name</source>
        <translation>اسم الدخول</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TUsersForm.ui" line="48"/>
        <source>Admin</source>
        <translation>مدير</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TUsersForm.ui" line="72"/>
        <source>User Kind</source>
        <translation>نوع المستخدم</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TUsersForm.ui" line="86"/>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TUsersForm.ui" line="131"/>
        <source>POS, Q. Key, One Print</source>
        <translation>نقطة بيع، لوحة المفاتيح السريعة، نسخة واحدة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TUsersForm.ui" line="141"/>
        <source>Coupon, Print 1 Item</source>
        <translation>قسيمة، طباعة عنصر واحد</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TUsersForm.ui" line="154"/>
        <source>Choose the pages the user will see</source>
        <translation>اختر القوائم التي ستظهر للمستخدم</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TUsersForm.ui" line="170"/>
        <source>Add User</source>
        <translation>إضافة مستخدم</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TUsersForm.ui" line="177"/>
        <source>Edit User</source>
        <translation>تعديل المستخدم</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TUsersForm.ui" line="184"/>
        <source>Delete User</source>
        <translation>حذف مستخدم</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/TUsersForm.ui" line="191"/>
        <source>Print Password as Barcode</source>
        <translation>طباعة باركود لكلمة المرور</translation>
    </message>
</context>
<context>
    <name>UserTexts</name>
    <message>
        <location filename="../src/gui/shell/UserTexts.cpp" line="15"/>
        <source>Edit Permission for POS</source>
        <translation>تصريح بالتعديل لـ POS</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/UserTexts.cpp" line="14"/>
        <source>Administrator</source>
        <translation>مدير</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/UserTexts.cpp" line="14"/>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/UserTexts.cpp" line="14"/>
        <source>Point of Sale POS</source>
        <translation>نقطة بيع POS</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/UserTexts.cpp" line="21"/>
        <source>Arabic &amp;&amp; English</source>
        <translation>عربي وانجليزي</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/UserTexts.cpp" line="21"/>
        <source>Arabic only</source>
        <translation>عربي فقط</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/UserTexts.cpp" line="21"/>
        <source>English Only</source>
        <translation>انجليزي فقط</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/UserTexts.cpp" line="26"/>
        <source>KB</source>
        <translation>لوحة المفاتيح</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/UserTexts.cpp" line="26"/>
        <source>Barcode</source>
        <translation>باركود</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/UserTexts.cpp" line="31"/>
        <source>Buttons</source>
        <translation>أزرار</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/UserTexts.cpp" line="31"/>
        <source>Flat Buttons</source>
        <translation>أزرار مسطحة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/UserTexts.cpp" line="31"/>
        <source>Tabs</source>
        <translation>ألسنة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/UserTexts.cpp" line="31"/>
        <source>Left </source>
        <translation>ألسنة يسار</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/UserTexts.cpp" line="31"/>
        <source>Right</source>
        <translation>ألسنة يمين</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/UserTexts.cpp" line="31"/>
        <source>None</source>
        <translation>بدون</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/UserTexts.cpp" line="42"/>
        <source>POS, Q. Key, One Print</source>
        <translation>نقطة بيع، لوحة المفاتيح السريعة، نسخة واحدة</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/UserTexts.cpp" line="47"/>
        <source>Coupon, Print 1 Item</source>
        <translation>قسيمة، طباعة عنصر واحد</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/UserTexts.cpp" line="52"/>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/UserTexts.cpp" line="52"/>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>Validate</name>
    <message>
        <location filename="../src/core/data/Validate.cpp" line="45"/>
        <source>%1 is longer than %2 characters.</source>
        <translation>%1: النص أطول من %2 حرفاً.</translation>
    </message>
    <message>
        <location filename="../src/core/data/Validate.cpp" line="79"/>
        <source>%1 is not a number.</source>
        <translation>%1: القيمة ليست رقماً.</translation>
    </message>
    <message>
        <location filename="../src/core/data/Validate.cpp" line="82"/>
        <source>%1 is too large: it must stay below %2.</source>
        <translation>%1: القيمة كبيرة جداً، يجب أن تبقى أقل من %2.</translation>
    </message>
    <message>
        <location filename="../src/core/data/Validate.cpp" line="90"/>
        <source>%1 must not be negative.</source>
        <translation>%1: لا يجوز أن تكون القيمة سالبة.</translation>
    </message>
    <message>
        <location filename="../src/core/data/Validate.cpp" line="97"/>
        <source>%1 is empty.</source>
        <translation>%1: الحقل فارغ.</translation>
    </message>
    <message>
        <location filename="../src/core/data/Validate.cpp" line="99"/>
        <source>%1 holds control characters (such as NUL, tab or line breaks).</source>
        <translation>%1: يحتوي النص على محارف تحكم (مثل NUL أو الجدولة أو فواصل الأسطر).</translation>
    </message>
    <message>
        <location filename="../src/core/data/Validate.cpp" line="108"/>
        <source>%1 holds control characters (such as NUL or line breaks).</source>
        <translation>%1: يحتوي النص على محارف تحكم (مثل NUL أو فواصل الأسطر).</translation>
    </message>
    <message>
        <location filename="../src/core/data/Validate.cpp" line="118"/>
        <source>The quantity</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <location filename="../src/core/data/Validate.cpp" line="121"/>
        <source>The rate</source>
        <translation>السعر</translation>
    </message>
    <message>
        <location filename="../src/core/data/Validate.cpp" line="124"/>
        <source>The amount (quantity x rate)</source>
        <translation>المبلغ (الكمية × السعر)</translation>
    </message>
    <message>
        <location filename="../src/core/data/Validate.cpp" line="127"/>
        <source>The quantity and the rate are both negative.</source>
        <translation>الكمية والسعر كلاهما سالب.</translation>
    </message>
    <message>
        <location filename="../src/core/data/Validate.cpp" line="142"/>
        <source>&quot;%1&quot; is not an amount.</source>
        <translation>&quot;%1&quot; ليس مبلغاً.</translation>
    </message>
    <message>
        <location filename="../src/core/data/Validate.cpp" line="149"/>
        <source>The password is longer than %1 characters; the stored form keeps at most %1.</source>
        <translation>كلمة المرور أطول من %1 محارف؛ الصيغة المخزنة تحفظ %1 محارف على الأكثر.</translation>
    </message>
    <message>
        <location filename="../src/core/data/Validate.cpp" line="164"/>
        <source>The password holds the character &quot;%1&quot;, which the stored form cannot keep.</source>
        <translation>تحتوي كلمة المرور على المحرف &quot;%1&quot; الذي لا تستطيع الصيغة المخزنة حفظه.</translation>
    </message>
    <message>
        <location filename="../src/core/data/Validate.cpp"/>
        <source>%1 holds invisible characters (such as zero-width spaces or direction marks).</source>
        <translation>%1: يحتوي النص على محارف غير مرئية (مثل المسافة الصفرية العرض أو علامات الاتجاه).</translation>
    </message>
    <message>
        <location filename="../src/core/data/Validate.cpp"/>
        <source>%1 holds control characters (such as NUL).</source>
        <translation>%1: يحتوي النص على محارف تحكم (مثل NUL).</translation>
    </message>
</context>
<context>
    <name>VehicleSheet</name>
    <message>
        <location filename="../src/core/side/VehicleSheet.cpp" line="114"/>
        <location filename="../src/core/side/VehicleSheet.cpp" line="118"/>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <location filename="../src/core/side/VehicleSheet.cpp" line="129"/>
        <location filename="../src/core/side/VehicleSheet.cpp" line="143"/>
        <source>The week was not added:</source>
        <translation>لم يُضف الأسبوع:</translation>
    </message>
    <message>
        <location filename="../src/core/side/VehicleSheet.cpp" line="153"/>
        <source>Only the last week can be deleted.</source>
        <translation>لا يمكن حذف إلا الأسبوع الأخير.</translation>
    </message>
    <message>
        <location filename="../src/core/side/VehicleSheet.cpp" line="161"/>
        <source>The week was not deleted:</source>
        <translation>لم يُحذف الأسبوع:</translation>
    </message>
    <message>
        <location filename="../src/core/side/VehicleSheet.cpp" line="196"/>
        <source>Error!</source>
        <translation>خطأ!</translation>
    </message>
    <message>
        <location filename="../src/core/side/VehicleSheet.cpp" line="203"/>
        <source>Already there</source>
        <translation>موجود مسبقاً</translation>
    </message>
    <message>
        <location filename="../src/core/side/VehicleSheet.cpp" line="206"/>
        <source>The truck was not added:</source>
        <translation>لم تُضف السيارة:</translation>
    </message>
    <message>
        <location filename="../src/core/side/VehicleSheet.cpp" line="214"/>
        <source>Error! I can not delete :</source>
        <translation>خطأ! لا يمكنني الحذف:</translation>
    </message>
    <message>
        <location filename="../src/core/side/VehicleSheet.cpp" line="222"/>
        <source>Error!, Truck:</source>
        <translation>خطأ!، السيارة:</translation>
    </message>
    <message>
        <location filename="../src/core/side/VehicleSheet.cpp" line="222"/>
        <source> exists in week: </source>
        <translation> موجودة في الأسبوع: </translation>
    </message>
    <message>
        <location filename="../src/core/side/VehicleSheet.cpp" line="225"/>
        <source>The truck was not deleted:</source>
        <translation>لم تُحذف السيارة:</translation>
    </message>
    <message>
        <location filename="../src/core/side/VehicleSheet.cpp" line="256"/>
        <source>A driver&apos;s name holds at most %1 characters.</source>
        <translation>اسم السائق لا يتجاوز %1 حرفاً.</translation>
    </message>
    <message>
        <location filename="../src/core/side/VehicleSheet.cpp" line="266"/>
        <source>The row is no longer there.</source>
        <translation>السطر لم يعد موجوداً.</translation>
    </message>
    <message>
        <location filename="../src/core/side/VehicleSheet.cpp" line="268"/>
        <source>Only the last week can be changed.</source>
        <translation>لا يمكن تعديل إلا الأسبوع الأخير.</translation>
    </message>
    <message>
        <location filename="../src/core/side/VehicleSheet.cpp" line="272"/>
        <source>The row was not saved:</source>
        <translation>لم يُحفظ السطر:</translation>
    </message>
    <message>
        <location filename="../src/core/side/VehicleSheet.cpp" line="367"/>
        <source>The drivers summary was not kept:</source>
        <translation>لم يُحفظ ملخص السائقين:</translation>
    </message>
    <message>
        <location filename="../src/core/side/VehicleSheet.cpp"/>
        <source>The driver&apos;s name</source>
        <translation>اسم السائق</translation>
    </message>
</context>
<context>
    <name>VoucherActionBar</name>
    <message>
        <location filename="../src/gui/accounts/VoucherActionBar.ui" line="12"/>
        <source>New</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/VoucherActionBar.ui" line="13"/>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/VoucherActionBar.ui" line="14"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/VoucherActionBar.ui" line="15"/>
        <source>Print Voucher</source>
        <translation>طباعة سند</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/VoucherActionBar.ui" line="16"/>
        <source>Print Table</source>
        <translation>طباعة جدول</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/VoucherActionBar.ui" line="17"/>
        <source>Copy to Excel</source>
        <translation>نسخ لإكسل</translation>
    </message>
</context>
<context>
    <name>VoucherDetailPanel</name>
    <message>
        <location filename="../src/gui/accounts/VoucherDetailPanel.ui" line="8"/>
        <source>No</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/VoucherDetailPanel.ui" line="10"/>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/VoucherDetailPanel.ui" line="12"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/VoucherDetailPanel.ui" line="14"/>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/VoucherDetailPanel.ui" line="16"/>
        <source>About</source>
        <translation>البيان</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/VoucherDetailPanel.ui" line="18"/>
        <location filename="../src/gui/accounts/VoucherPanels.cpp" line="109"/>
        <source>Effict on Debit / On  him</source>
        <translation>يؤثر بالذمة/ عليه</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/VoucherPanels.cpp" line="110"/>
        <source>Effict on Debit / For him</source>
        <translation>يؤثر بالذمة/ لـه</translation>
    </message>
</context>
<context>
    <name>VoucherPage</name>
    <message>
        <location filename="../src/gui/accounts/VoucherPage.cpp" line="101"/>
        <source>No</source>
        <translation>رقم</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/VoucherPage.cpp" line="101"/>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/VoucherPage.cpp" line="102"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/VoucherPage.cpp" line="102"/>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/VoucherPage.cpp" line="103"/>
        <source>About</source>
        <translation>البيان</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/VoucherPage.cpp" line="103"/>
        <source>Debit</source>
        <translation>يؤثر بالذمة</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/VoucherPage.cpp" line="166"/>
        <source>Payment Vouchers</source>
        <translation>سندات الصرف</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/VoucherPage.cpp" line="166"/>
        <source>Credit Voucher</source>
        <translation>سندات القبض</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/VoucherPage.cpp" line="361"/>
        <source>The voucher was printed but could not be marked as printed</source>
        <translation>طُبع السند ولكن تعذر تعليمه كمطبوع</translation>
    </message>
</context>
<context>
    <name>VoucherSearchBar</name>
    <message>
        <location filename="../src/gui/accounts/VoucherSearchBar.ui" line="10"/>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/VoucherSearchBar.ui" line="11"/>
        <source>Effect on debits</source>
        <translation>يؤثر بالذمم</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/VoucherSearchBar.ui" line="12"/>
        <source>Do not effect on debits</source>
        <translation>لا يؤثر بالذمم</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/VoucherSearchBar.ui" line="17"/>
        <source>Exact</source>
        <translation>مطابق</translation>
    </message>
    <message>
        <location filename="../src/gui/accounts/VoucherSearchBar.ui" line="20"/>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
</context>
<context>
    <name>Vouchers</name>
    <message>
        <location filename="../src/core/accounts/Vouchers.cpp" line="174"/>
        <source>Error, Chose Name</source>
        <translation>خطأ، اختر اسماً</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/Vouchers.cpp" line="177"/>
        <source>Error in Amount</source>
        <translation>خطأ- المبلغ غير صحيح</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/Vouchers.cpp" line="179"/>
        <source>Error the Amount must be positive &gt;0</source>
        <translation>خطأ- المبلغ يجب أن يكون موجباً&gt;0</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/Vouchers.cpp" line="181"/>
        <source>Error in Date</source>
        <translation>خطأ- التاريخ غير صحيح</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/Vouchers.cpp" line="183"/>
        <source>Error, the About text is longer than 100 characters</source>
        <translation>خطأ- البيان أطول من 100 حرف</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/Vouchers.cpp" line="185"/>
        <source>Error, the voucher no longer exists</source>
        <translation>خطأ- السند لم يعد موجوداً</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/Vouchers.cpp" line="191"/>
        <source>Error in Name</source>
        <translation>خطأ- يجب اختيار اسم</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/Vouchers.cpp" line="238"/>
        <source>Error Not Added</source>
        <translation>خطأ، لم يتم إضافة السند</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/Vouchers.cpp" line="247"/>
        <source>Are You Sure that You want to delete the Payment Voucher: </source>
        <translation>هل أنت متأكد من أنك تريد حذف سند الصرف: </translation>
    </message>
    <message>
        <location filename="../src/core/accounts/Vouchers.cpp" line="248"/>
        <source>Are You Sure that You want to delete the Credit Voucher: </source>
        <translation>هل أنت متأكد من أنك تريد حذف سند القبض: </translation>
    </message>
    <message>
        <location filename="../src/core/accounts/Vouchers.cpp" line="256"/>
        <source>Only the voucher with the highest number can be deleted</source>
        <translation>لا يمكن حذف إلا السند ذي الرقم الأعلى</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/Vouchers.cpp" line="264"/>
        <source>Error, the voucher was not deleted</source>
        <translation>خطأ، لم يتم حذف السند</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/Vouchers.cpp"/>
        <source>The text</source>
        <translation>البيان</translation>
    </message>
</context>
<context>
    <name>WeekCaseModel</name>
    <message>
        <location filename="../src/gui/side/WeekCaseModel.cpp" line="106"/>
        <source>Week</source>
        <translation>الأسبوع</translation>
    </message>
    <message>
        <location filename="../src/gui/side/WeekCaseModel.cpp" line="108"/>
        <source>Truck No</source>
        <translation>رقم الشاحنة</translation>
    </message>
    <message>
        <location filename="../src/gui/side/WeekCaseModel.cpp" line="110"/>
        <source>Driver</source>
        <translation>السائق</translation>
    </message>
    <message>
        <location filename="../src/gui/side/WeekCaseModel.cpp" line="112"/>
        <source>Kilometres</source>
        <translation>كيلومتر</translation>
    </message>
    <message>
        <location filename="../src/gui/side/WeekCaseModel.cpp" line="114"/>
        <source>Gallons</source>
        <translation>جالون</translation>
    </message>
    <message>
        <location filename="../src/gui/side/WeekCaseModel.cpp" line="116"/>
        <source>Spent in Dhs</source>
        <translation>صرف بالدرهم</translation>
    </message>
</context>
<context>
    <name>YearBackup</name>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="50"/>
        <source>The file is not a backup of a year database.</source>
        <translation>الملف ليس نسخة احتياطية لقاعدة بيانات سنة.</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="89"/>
        <source>The backup was made by a newer version of the program.</source>
        <translation>النسخة الاحتياطية مصنوعة بإصدار أحدث من البرنامج.</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="144"/>
        <source>Cannot open the backup file %1: %2</source>
        <translation>لا يمكن فتح ملف النسخة الاحتياطية %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="61"/>
        <source>The backup holds a database of a newer version of the program (version %1; this program knows up to %2).</source>
        <translation>النسخة الاحتياطية تحوي قاعدة بيانات لإصدار أحدث من البرنامج (الإصدار %1، وهذا البرنامج يعرف حتى %2).</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="693"/>
        <source>The backup file is incomplete (%1 of %2 bytes).</source>
        <translation>ملف النسخة الاحتياطية غير كامل (%1 من %2 بايت).</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="697"/>
        <source>The backup file is damaged: it is longer than its header says.</source>
        <translation>ملف النسخة الاحتياطية تالف: طوله أكبر مما يذكره رأسه.</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="155"/>
        <location filename="../src/core/data/Backup.cpp" line="706"/>
        <source>Cannot read the backup file %1: %2</source>
        <translation>لا يمكن قراءة ملف النسخة الاحتياطية %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="713"/>
        <source>The backup file is damaged: its checksum does not match.</source>
        <translation>ملف النسخة الاحتياطية تالف: المجموع الاختباري لا يطابق.</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="160"/>
        <location filename="../src/core/data/Backup.cpp" line="168"/>
        <location filename="../src/core/data/Backup.cpp" line="175"/>
        <location filename="../src/core/data/Backup.cpp" line="789"/>
        <location filename="../src/core/data/Backup.cpp" line="801"/>
        <location filename="../src/core/data/Backup.cpp" line="806"/>
        <source>Cannot write %1: %2</source>
        <translation>لا يمكن كتابة %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="198"/>
        <source>The database in the backup cannot be opened: %1</source>
        <translation>لا يمكن فتح قاعدة البيانات التي في النسخة الاحتياطية: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="207"/>
        <source>The database in the backup is damaged: %1</source>
        <translation>قاعدة البيانات التي في النسخة الاحتياطية تالفة: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="56"/>
        <source>The backup does not hold a year database.</source>
        <translation>النسخة الاحتياطية لا تحوي قاعدة بيانات سنة.</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="227"/>
        <source>Cannot copy the database: %1</source>
        <translation>لا يمكن نسخ قاعدة البيانات: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="729"/>
        <source>No database is open.</source>
        <translation>لا توجد قاعدة بيانات مفتوحة.</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="731"/>
        <source>A backup cannot be made inside a transaction.</source>
        <translation>لا يمكن عمل نسخة احتياطية أثناء عملية لم تكتمل.</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="641"/>
        <location filename="../src/core/data/Backup.cpp" line="753"/>
        <location filename="../src/core/data/Backup.cpp" line="824"/>
        <location filename="../src/core/data/Backup.cpp" line="854"/>
        <location filename="../src/core/data/Backup.cpp" line="948"/>
        <source>Cannot make a temporary folder: %1</source>
        <translation>لا يمكن إنشاء مجلد مؤقت: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="772"/>
        <location filename="../src/core/data/Backup.cpp" line="777"/>
        <location filename="../src/core/data/Backup.cpp" line="783"/>
        <source>Cannot read %1: %2</source>
        <translation>لا يمكن قراءة %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="877"/>
        <source>The backup holds a server database; it cannot be restored into an embedded one.</source>
        <translation>النسخة الاحتياطية تحوي قاعدة بيانات خادم، ولا يمكن استرجاعها إلى قاعدة بيانات محلية.</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="71"/>
        <source>The database %1 is in use by another connection; close it everywhere before restoring.</source>
        <translation>قاعدة البيانات %1 مستخدمة من اتصال آخر؛ أغلقها في كل مكان قبل الاسترجاع.</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="540"/>
        <location filename="../src/core/data/Backup.cpp" line="548"/>
        <location filename="../src/core/data/Backup.cpp" line="582"/>
        <location filename="../src/core/data/Backup.cpp" line="594"/>
        <location filename="../src/core/data/Backup.cpp" line="931"/>
        <source>Cannot replace %1: %2</source>
        <translation>لا يمكن استبدال %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="743"/>
        <source>A backup cannot be written over the database itself: %1</source>
        <translation>لا يمكن كتابة النسخة الاحتياطية فوق قاعدة البيانات نفسها: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="881"/>
        <source>The backup holds an embedded database; it cannot be restored into a server database.</source>
        <translation>النسخة الاحتياطية تحوي قاعدة بيانات محلية، ولا يمكن استرجاعها إلى قاعدة بيانات على الخادم.</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="254"/>
        <source>Backup is available on SERVER only</source>
        <translation>النسخ الاحتياطي متاح على الخادم فقط</translation>
    </message>
    <message>
        <location filename="../src/core/data/PgTools.cpp" line="114"/>
        <source>The PostgreSQL client tools (%1) are not installed on this computer.</source>
        <translation>أدوات عميل PostgreSQL (%1) غير مثبتة على هذا الحاسوب.</translation>
    </message>
    <message>
        <location filename="../src/core/data/PgTools.cpp" line="137"/>
        <source>Cannot start %1: %2</source>
        <translation>لا يمكن تشغيل %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/PgTools.cpp" line="144"/>
        <source>%1 did not finish within %2 seconds and was stopped.</source>
        <translation>لم ينتهِ %1 خلال %2 ثانية فأُوقف.</translation>
    </message>
    <message>
        <location filename="../src/core/data/PgTools.cpp" line="153"/>
        <source>%1 stopped unexpectedly. %2</source>
        <translation>توقف %1 على نحو غير متوقع. %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/PgTools.cpp" line="160"/>
        <source>%1 failed with status %2.</source>
        <translation>فشل %1 بالحالة %2.</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="241"/>
        <location filename="../src/core/data/Backup.cpp" line="635"/>
        <source>Not a valid database name: %1</source>
        <translation>اسم قاعدة بيانات غير صالح: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="256"/>
        <location filename="../src/core/data/Backup.cpp" line="261"/>
        <source>The backup of %1 failed: %2</source>
        <translation>فشل النسخ الاحتياطي لـ %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="263"/>
        <source>pg_dump wrote nothing.</source>
        <translation>لم يكتب pg_dump شيئاً.</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="317"/>
        <location filename="../src/core/data/Backup.cpp" line="339"/>
        <source>The backup file is damaged: its archive cannot be read. %1</source>
        <translation>ملف النسخة الاحتياطية تالف: لا يمكن قراءة أرشيفه. %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="485"/>
        <source>Cannot create the database %1: %2</source>
        <translation>لا يمكن إنشاء قاعدة البيانات %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="501"/>
        <source>The backup cannot be restored: %1</source>
        <translation>لا يمكن استرجاع النسخة الاحتياطية: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="479"/>
        <location filename="../src/core/data/Backup.cpp" line="526"/>
        <source>Cannot connect to the server %1: %2</source>
        <translation>لا يمكن الاتصال بالخادم %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="585"/>
        <source>A session of another login could not be disconnected: %1</source>
        <translation>تعذر قطع جلسة لمستخدم آخر: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="602"/>
        <source>The year database is kept under the name %1; rename it back to %2 on the server.</source>
        <translation>قاعدة بيانات السنة محفوظة باسم %1؛ أعد تسميتها إلى %2 على الخادم.</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="943"/>
        <source>The database %1 exists already.</source>
        <translation>قاعدة البيانات %1 موجودة من قبل.</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="1"/>
        <source>%1 is a year database file, not a backup file.</source>
        <translation>%1 ملف قاعدة بيانات سنة، وليس ملف نسخة احتياطية.</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="1"/>
        <source>The database in the backup holds objects the program does not define, which could change or delete its data: %1.</source>
        <translation>قاعدة البيانات في النسخة الاحتياطية تحوي كائنات لا يعرّفها البرنامج، قد تغيّر بياناتها أو تحذفها: %1.</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="1"/>
        <source>A backup cannot be written under a year file&apos;s name: %1</source>
        <translation>لا يمكن كتابة نسخة احتياطية باسم ملف سنة: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="1"/>
        <source>Cannot keep a copy of %1: %2</source>
        <translation>لا يمكن الاحتفاظ بنسخة من %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="1"/>
        <source>%1 before restore %2</source>
        <translation>%1 قبل الاسترجاع %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="1"/>
        <source>%1 is not a copy of %2 kept before a restore.</source>
        <translation>%1 ليست نسخة من %2 محفوظة قبل استرجاع.</translation>
    </message>
    <message>
        <location filename="../src/core/data/Backup.cpp" line="1"/>
        <source>The copy %1 does not exist.</source>
        <translation>النسخة %1 غير موجودة.</translation>
    </message>
</context>
<context>
    <name>YearCheck</name>
    <message>
        <location filename="../src/core/data/YearCheck.cpp" line="107"/>
        <source>It was made by a newer version of the program (schema %1; this program knows up to %2).</source>
        <translation>أُنشئت بإصدار أحدث من البرنامج (المخطط %1؛ هذا البرنامج يعرف حتى %2).</translation>
    </message>
    <message>
        <location filename="../src/core/data/YearCheck.cpp" line="118"/>
        <source>The file is empty (0 bytes).</source>
        <translation>الملف فارغ (0 بايت).</translation>
    </message>
    <message>
        <location filename="../src/core/data/YearCheck.cpp" line="123"/>
        <source>It is not a year database: its tables or its system accounts are missing.</source>
        <translation>ليست قاعدة بيانات سنة: جداولها أو حسابات النظام فيها مفقودة.</translation>
    </message>
    <message>
        <location filename="../src/core/data/YearCheck.cpp" line="129"/>
        <source>The year database %1 is damaged or empty and cannot be used:
%2

Restore it from a backup: &quot;Restore DB from (.BAK) File&quot; in the login window or Services &gt; Restore in the program, or qarvel-admin restore %1 FILE.</source>
        <translation>قاعدة بيانات السنة %1 تالفة أو فارغة ولا يمكن استعمالها:
%2

استعدها من نسخة احتياطية: &quot;استعادة من ملف (.BAK)&quot; في نافذة الدخول أو خدمات &gt; استرجاع قاعدة البيانات !!! في البرنامج، أو qarvel-admin restore %1 FILE.</translation>
    </message>
    <message>
        <location filename="../src/core/data/YearCheck.cpp" line="1"/>
        <source>The objects of the database cannot be listed: %1</source>
        <translation>لا يمكن سرد كائنات قاعدة البيانات: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/YearCheck.cpp" line="1"/>
        <source>It holds an object the program does not define: %1.</source>
        <translation>تحوي كائنًا لا يعرّفه البرنامج: %1.</translation>
    </message>
</context>
<context>
    <name>YearDatabases</name>
    <message>
        <location filename="../src/core/data/YearDatabases.cpp" line="112"/>
        <source>The data folder does not exist: %1</source>
        <translation>مجلد البيانات غير موجود: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/YearDatabases.cpp" line="203"/>
        <location filename="../src/core/data/YearDatabases.cpp" line="342"/>
        <source>Not a valid database name: %1</source>
        <translation>اسم قاعدة بيانات غير صالح: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/YearDatabases.cpp" line="208"/>
        <location filename="../src/core/data/YearDatabases.cpp" line="350"/>
        <source>The database exists already: %1</source>
        <translation>قاعدة البيانات موجودة مسبقاً: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/YearDatabases.cpp" line="220"/>
        <source>Cannot create the data folder: %1</source>
        <translation>تعذر إنشاء مجلد البيانات: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/YearDatabases.cpp" line="274"/>
        <source>Cannot create the file %1</source>
        <translation>تعذر إنشاء الملف %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/YearDatabases.cpp" line="357"/>
        <source>The database does not exist: %1</source>
        <translation>قاعدة البيانات غير موجودة: %1</translation>
    </message>
    <message>
        <location filename="../src/core/data/YearDatabases.cpp" line="365"/>
        <source>The database %1 is in use.</source>
        <translation>قاعدة البيانات %1 قيد الاستخدام.</translation>
    </message>
    <message>
        <location filename="../src/core/data/YearDatabases.cpp" line="374"/>
        <source>Cannot rename %1: %2</source>
        <translation>تعذرت إعادة تسمية %1: %2</translation>
    </message>
</context>
<context>
    <name>ZakahTab</name>
    <message>
        <location filename="../src/gui/reports/ZakahTab.ui" line="24"/>
        <source>Zakah</source>
        <translation>الزكاة</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/ZakahTab.ui" line="32"/>
        <source>Year</source>
        <translation>السنة</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/ZakahTab.ui" line="71"/>
        <source>Cash</source>
        <translation>الصندوق</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/ZakahTab.ui" line="110"/>
        <source>Increase in Goods Value</source>
        <translation>زيادة في قيمة البضاعة</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/ZakahTab.ui" line="149"/>
        <source>Owed to You</source>
        <translation>أنت دائن بـ</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/ZakahTab.ui" line="188"/>
        <source>You Owe</source>
        <translation>أنت مدين بـ</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/ZakahTab.ui" line="227"/>
        <source>Decrease in Goods Value</source>
        <translation>نقص في قيمة البضاعة</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/ZakahTab.ui" line="266"/>
        <source>Bad Debts</source>
        <translation>ديون ميتة</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/ZakahTab.ui" line="293"/>
        <source>The Total</source>
        <translation>مجموع القيم</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/ZakahTab.ui" line="375"/>
        <source>Zakah=The Total×2.5%    ×Christ Days÷Hegiri Days</source>
        <translation>الزكاة=مجموع القيم×2.5%    ×أيام السنة الميلادية÷أيام السنة الهجرية</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/ZakahTab.ui" line="400"/>
        <source>Why the zakah is best computed at the end of the Gregorian year</source>
        <translation>لماذا يُفضَّل حساب الزكاة في نهاية السنة الميلادية</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/ZakahTab.ui" line="403"/>
        <source>Note</source>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/ZakahTab.ui" line="410"/>
        <source>Calculate</source>
        <translation>احسب</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/ZakahTab.cpp" line="34"/>
        <source>Zakah/Charity</source>
        <translation>الزكاة</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/ZakahTab.cpp" line="55"/>
        <source>Wait</source>
        <translation>انتظر</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/ZakahTab.cpp" line="65"/>
        <source>The zakah could not be computed:</source>
        <translation>تعذر حساب الزكاة:</translation>
    </message>
</context>
<context>
    <name>ZintBarcode</name>
    <message>
        <location filename="../src/print/ZintBarcode.cpp" line="143"/>
        <source>Unknown barcode kind %1.</source>
        <translation>نوع باركود غير معروف %1.</translation>
    </message>
    <message>
        <location filename="../src/print/ZintBarcode.cpp" line="147"/>
        <source>There is no code to draw.</source>
        <translation>لا يوجد ترميز للرسم.</translation>
    </message>
    <message>
        <location filename="../src/print/ZintBarcode.cpp" line="156"/>
        <source>The barcode cannot be made.</source>
        <translation>تعذر إنشاء الباركود.</translation>
    </message>
    <message>
        <location filename="../src/print/ZintBarcode.cpp" line="169"/>
        <source>The code %1 cannot be drawn in this kind.</source>
        <translation>لا يمكن رسم الترميز %1 بهذا النوع.</translation>
    </message>
    <message>
        <location filename="../src/print/ZintBarcode.cpp" line="210"/>
        <source>The code %1 gives no bars.</source>
        <translation>الترميز %1 لا يعطي أعمدة.</translation>
    </message>
</context>
<context>
    <name>AddressBook</name>
    <message>
        <location filename="../src/core/accounts/AddressBook.cpp"/>
        <source>The name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/AddressBook.cpp"/>
        <source>Tel. 1</source>
        <translation>هاتف أول</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/AddressBook.cpp"/>
        <source>Tel. 2</source>
        <translation>هاتف ثان</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/AddressBook.cpp"/>
        <source>The fax</source>
        <translation>البراق</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/AddressBook.cpp"/>
        <source>The kind</source>
        <translation>التصنيف</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/AddressBook.cpp"/>
        <source>The address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <location filename="../src/core/accounts/AddressBook.cpp"/>
        <source>The note</source>
        <translation>الملاحظة</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <location filename="../src/core/shell/Users.cpp"/>
        <source>The login name</source>
        <translation>اسم الدخول</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>&quot;%1&quot; is a year database of the program and cannot be chosen here.</source>
        <translation>&quot;%1&quot; قاعدة بيانات سنة للبرنامج ولا يمكن اختيارها هنا.</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>ملف %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>مجلد</translation>
    </message>
</context>
<context>
    <name>YearCarry</name>
    <message>
        <source>The opening cash of %1 in its options is no amount: &quot;%2&quot;. Correct it on the opening cash page first.</source>
        <translation>النقد الافتتاحي لسنة %1 في الخيارات ليس مبلغاً: &quot;%2&quot;. صححه في صفحة النقد الافتتاحي أولاً.</translation>
    </message>
</context>
<context>
    <name>PrivateFile::SaveFile</name>
    <message>
        <source>Cannot write %1</source>
        <translation>تعذرت الكتابة في %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>تعذرت الكتابة في %1: %2</translation>
    </message>
    <message>
        <source>The file is not open.</source>
        <translation>الملف غير مفتوح.</translation>
    </message>
    <message>
        <source>Cannot create a temporary file beside %1</source>
        <translation>تعذر إنشاء ملف مؤقت بجانب %1</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>تعذر إنشاء %1: %2</translation>
    </message>
</context>
</TS>
