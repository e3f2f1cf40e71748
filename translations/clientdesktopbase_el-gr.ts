<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>Για να ρυθμίσετε έναν proxy με σενάριο αυτόματων ρυθμίσεων, πρέπει να επιλέξετε ένα σενάριο. Εισαγάγετε μια διεύθυνση URL και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>Σφάλμα κατά την εφαρμογή των ρυθμίσεων proxy</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Τύπος σφάλματος: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>Σύνδεση...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Αναγνωριστικό συνεδρίας</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Το όνομά σας</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Σύνδεση με Google</translation>
    </message>
    <message>
        <source>v%1.%2</source>
        <translation>v%1.%2</translation>
    </message>
    <message>
        <source> - %1 / %2</source>
        <translation> - %1 / %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Χρειάζεστε βοήθεια;</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Πολιτική απορρήτου</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>Μια λύση της &lt;b&gt;Orbano&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Συνεδρία</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Κοινόχρηστα στοιχεία</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Στυλό</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Γόμα</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Απαλοιφή</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>Ένας εκπαιδευτικός συντονίζει αυτήν τη συνεδρία</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>Μπορείτε να ελέγχετε την κύρια οθόνη από εδώ</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Πρόσκληση</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Απομακρυσμένος έλεγχος</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Αναμονή για %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>Η κοινόχρηστη οθόνη θα εμφανιστεί εδώ</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Η οθόνη του χρήστη %1 προβάλλεται αυτήν τη στιγμή στην κύρια οθόνη της αίθουσας</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Διακοπή παρουσίασης</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Λευκός πίνακας</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>Στην κύρια οθόνη προβάλλονται πολλοί συμμετέχοντες</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Ήχος και βίντεο</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Ροή</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>Σίγαση αυτής της συσκευής κατά την κοινή χρήση οθόνης</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>Όταν είναι ενεργοποιημένο, ο ήχος αυτής της συσκευής θα τίθεται σε σίγαση κατά την κοινή χρήση οθόνης. Ο ήχος θα συνεχίσει να αναπαράγεται μέσω της κύριας οθόνης.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Έλεγχος Touchback</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>Ενεργοποιήστε το Touchback για να ελέγχετε τη συσκευή σας από την κύρια οθόνη.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>Υψηλός ρυθμός καρέ</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>Όταν είναι ενεργοποιημένο, αυτή η συσκευή μεταδίδει ροή με υψηλότερο ρυθμό καρέ.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>Σημείωση: Η εφαρμογή στην κύρια οθόνη πρέπει να ενημερωθεί στην πιο πρόσφατη έκδοση.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Επιλέξτε ποιότητα ροής:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Χωρίς proxy</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Τύπος proxy</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>Διεύθυνση κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Θύρα</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Είναι διαθέσιμη νέα έκδοση</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>Το %1 %2 (%3 %4) είναι πλέον διαθέσιμο. Έχετε εγκατεστημένη την έκδοση %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Υπενθύμιση αργότερα</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 από %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ήχος</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Δείκτης</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>ΜΕΝΟΥ</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Αποχώρηση από τη συνεδρία...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Θέλετε σίγουρα να αποχωρήσετε από αυτήν τη συνεδρία τώρα;</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Μπορείτε να συμμετάσχετε ξανά με το αναγνωριστικό συνεδρίας μέχρι να λήξει η συνεδρία. Πραγματοποιήστε λήψη των κοινόχρηστων στοιχείων που χρειάζεστε πριν αποχωρήσετε.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Έξοδος από τη συνεδρία</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Έξοδος από το %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Θέλετε σίγουρα να αποχωρήσετε από αυτήν τη συνεδρία και να κλείσετε το %1;</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>Ο χρήστης %1 παρουσιάζει</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Κοινή χρήση της οθόνης μου</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Κοινή χρήση της οθόνης σας</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Συμμετέχοντες</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Προβολή πλέγματος</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Προβάλετε έως %1 συμμετέχοντες ταυτόχρονα στην κύρια οθόνη.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Κοινή χρήση</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Κατάργηση συμμετέχοντα</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Θέλετε σίγουρα να καταργήσετε τον χρήστη %1 από τη συνεδρία;</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Κατάργηση</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Η προβολή πλέγματος δεν μπορεί να χρησιμοποιηθεί όσο είναι ενεργός ο απομακρυσμένος έλεγχος.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Για να ανοίξετε την προβολή πλέγματος, πρέπει να σταματήσετε τον έλεγχο της κύριας οθόνης.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Βίντεο</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Σύνδεσμοι</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Άλλα</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Αποστολή...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Κοινή χρήση αρχείου</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Κοινή χρήση συνδέσμου</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Κοινή χρήση πολυμέσων</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Φωτογραφίες και βίντεο</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Παρουσίαση</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Δοκιμάστε ξανά</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Έγγραφο</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Αρχείο συμπίεσης</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ήχος</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>Έγινε λήψη: %1</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Έχετε προσκληθεί να παρουσιάσετε</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Κάποιος σας προσκάλεσε να κάνετε κοινή χρήση της οθόνης σας στην κύρια οθόνη της αίθουσας της συνεδρίας.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Τι θέλετε να κάνετε;</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Έχετε προσκληθεί να κάνετε κοινή χρήση</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Κάποιος σας προσκάλεσε να κάνετε κοινή χρήση της οθόνης σας στην κύρια οθόνη.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>Η οθόνη σας προβάλλεται στο πλέγμα της κύριας οθόνης</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Συνέχιση</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ταχύτερη, πιο σταθερή απόδοση&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Η ποιότητα ροής έχει οριστεί σε 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Υψηλότερη ποιότητα, ενδέχεται να μειώσει την απόδοση&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Η ποιότητα ροής έχει οριστεί σε 1080p</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>Η οθόνη σας προβάλλεται στην κύρια οθόνη της αίθουσας</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>Ο συντονιστής δεν ενέκρινε την οθόνη σας</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>Κάντε κοινή χρήση της οθόνης σας στην κύρια οθόνη</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Όχι τώρα</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>Κάντε κοινή χρήση της οθόνης σας στο πλέγμα της κύριας οθόνης</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>Έναρξη παρουσίασης</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>Διακόψτε τη μετάδοση για να συμμετάσχετε σε άλλη συνεδρία</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>Διακόψτε τη μετάδοση για να αποχωρήσετε από τη συνεδρία</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>Διακόψατε την παρουσίαση</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Αλλαγή γλώσσας (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Η γλώσσα της εφαρμογής θα οριστεί σε %1. Επιλέξτε Εφαρμογή για να επιβεβαιώσετε αυτήν την αλλαγή.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Επιλογή γλώσσας:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>Η συνεδρία έχει φτάσει τον μέγιστο αριθμό συμμετεχόντων.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>Η κύρια οθόνη δεν υποστηρίζει σύνδεση εκπαιδευτικών.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>Δεν ήταν δυνατή η επιβεβαίωση της σύνδεσής σας. Συνδεθείτε ξανά.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>Η σύνδεση απορρίφθηκε</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>Ο λογαριασμός σας δεν έχει δικαίωμα να συντονίζει αυτήν τη συνεδρία.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Πρόβλημα σύνδεσης</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>Η σύνδεση με την κύρια οθόνη χάθηκε.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Παρουσιάστηκε ένα μη αναμενόμενο σφάλμα. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>Η λειτουργία συντονιστή είναι ενεργή</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Χρειαζόμαστε την άδειά σας</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>Για να επιτρέψετε την καταγραφή οθόνης, μεταβείτε στις Ρυθμίσεις - Ασφάλεια και απόρρητο...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, κατάλαβα</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Επιτρέψτε την πρόσβαση στο τοπικό δίκτυο για να βρεθούν οθόνες κοντά σας.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Να επιτρέπεται</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>Ο συντονιστής θα σας επιτρέψει την είσοδο σύντομα</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Βίντεο</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Επιλέξτε τι θα τεθεί σε κοινή χρήση</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Ολόκληρη η οθόνη</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Οθόνη</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Παράθυρο (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>Η οθόνη σας θα μεταδοθεί στην κύρια οθόνη.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Διαθέσιμες οθόνες</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Βρέθηκε &lt;b&gt;1&lt;/b&gt; οθόνη κοντά σας</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Βρέθηκαν &lt;b&gt;%1&lt;/b&gt; οθόνες κοντά σας</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Συμμετοχή</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Προβάλετε έως %1 συμμετέχοντες στην κύρια οθόνη.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>Η λειτουργία συντονιστή σάς επιτρέπει να εγκρίνετε τι προβάλλεται στην κύρια οθόνη.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>Ενημερώστε την κύρια οθόνη για να χρησιμοποιήσετε τη λειτουργία συντονιστή.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>Ενημερώστε την κύρια οθόνη για να συντονίσετε αυτήν τη συνεδρία.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>Οι απεριόριστες συνδέσεις δεν υποστηρίζονται ακόμη από αυτήν την οθόνη.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Έγκριση</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Απόρριψη</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Αναμονή έγκρισης</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Συνδεθείτε στη συνεδρία για να κάνετε κοινή χρήση της οθόνης σας.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Ελέγξτε τη συνεδρία σας</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Προσκαλέστε συμμετέχοντες να κάνουν κοινή χρήση και αναλάβετε τον έλεγχο της συνεδρίας σας</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>π.χ. Μαρία Παπαδοπούλου</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Σύνδεση ως εκπαιδευτικός</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Εισαγάγετε το αναγνωριστικό που εμφανίζεται στην κύρια οθόνη</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Εισαγάγετε ένα όνομα, όποιο θέλετε</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Κανείς δεν παρουσιάζει αυτήν τη στιγμή</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Περιμένετε λίγο ή γίνετε ο πρώτος που θα παρουσιάσει...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Πρόσκληση συμμετέχοντα</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Παρουσίαση οθόνης...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(εσείς)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Η προβολή πλέγματος ενεργοποιήθηκε</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>Αυτόματος εντοπισμός ρυθμίσεων</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>Χρήση σεναρίου αυτόματων ρυθμίσεων</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Μη αυτόματη ρύθμιση proxy</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>URL σεναρίου</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Αν ο proxy απαιτεί κωδικό πρόσβασης:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Ελλιπείς παράμετροι proxy</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Κατά τη μη αυτόματη ρύθμιση proxy, τα πεδία «Διεύθυνση κεντρικού υπολογιστή» και «Θύρα» είναι υποχρεωτικά. Εισαγάγετε τα στοιχεία του proxy και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Κατά τη μη αυτόματη ρύθμιση proxy, βεβαιωθείτε ότι έχετε εισαγάγει το όνομα χρήστη και τον κωδικό πρόσβασής σας. Ελέγξτε και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Επιτυχία</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Ο proxy ορίστηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Θέλετε να γίνει λήψη τώρα;</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Θα διαρκέσει μόνο ένα λεπτό...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Λήψη ενημέρωσης</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Λήψη ενημέρωσης...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>Αυτή η ενημέρωση είναι υποχρεωτική: το πρόγραμμα-πελάτης δεν μπορεί να χρησιμοποιηθεί μέχρι να εγκατασταθεί.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>Έγινε λήψη και επαλήθευση της ενημέρωσης.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Εγκατάσταση ενημέρωσης</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Δεν ήταν δυνατή η λήψη της ενημέρωσης</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Διαθέσιμη ενημέρωση</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>Υπάρχει διαθέσιμη ενημέρωση για το πρόγραμμα-πελάτη %1 solitra. Επισκεφθείτε τη διεύθυνση %2 για να αποκτήσετε την πιο πρόσφατη έκδοση.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Κάποιος άλλος παρουσιάζει αυτήν τη στιγμή. Κάντε κλικ στο «Γίνετε παρουσιαστής» αν θέλετε να αναλάβετε τον έλεγχο και να κάνετε κοινή χρήση της οθόνης σας στην κύρια οθόνη της αίθουσας συσκέψεων.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Γίνετε παρουσιαστής</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Έξοδος από την προβολή πλέγματος</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Στο πλέγμα</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Σημείωση: Όταν προσκαλείτε κάποιον να κάνει κοινή χρήση, ό,τι είναι ενεργό στην κύρια οθόνη θα τερματιστεί.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Προσκαλέστε έναν συμμετέχοντα να κάνει κοινή χρήση της οθόνης του.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Επιβεβαιώστε τη σύνδεσή σας</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Πρέπει να επιβεβαιώσετε τη σύνδεσή σας στην κύρια οθόνη για να μπορείτε να ελέγχετε αυτήν τη συνεδρία.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Ορίστε τον εαυτό σας ως συντονιστή</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Για να ελέγχετε αυτήν τη συνεδρία, ορίστε τον εαυτό σας ως συντονιστή στην κύρια οθόνη.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Ναι, κατάργηση</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Η έξοδος από την προβολή πλέγματος θα σταματήσει την κοινή χρήση οθόνης όλων των συμμετεχόντων. Θέλετε σίγουρα να βγείτε και να επιστρέψετε στην αρχική σελίδα της κύριας οθόνης; </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Ναι, έξοδος</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Διακοπή απομακρυσμένου ελέγχου</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Διακοπή ελέγχου</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Προσθήκη</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Πολλοί συμμετέχοντες μπορούν να κάνουν κοινή χρήση της οθόνης τους ταυτόχρονα.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Κοινή χρήση οθόνης…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Κάνετε κοινή χρήση της οθόνης σας στην προβολή πλέγματος.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Παύση κοινής χρήσης</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Συνέχιση κοινής χρήσης</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Διακοπή κοινής χρήσης</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Η κοινή χρήση οθόνης τέθηκε σε παύση…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Η οθόνη σας είναι κρυφή από την προβολή πλέγματος και δεν φαίνεται στην κύρια οθόνη.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Απόδοση</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Ορίστε την προεπιλεγμένη ποιότητα ροής:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Απομνημόνευση της επιλογής μου και ορισμός ως προεπιλογής</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Κοινή χρήση της οθόνης σας...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Μετά την έγκριση, η οθόνη σας θα προβάλλεται στην κύρια οθόνη</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Η κοινή χρήση οθόνης απορρίφθηκε</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Η κοινή χρήση της οθόνης σας δεν εγκρίθηκε από τον συντονιστή</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>Κύριες οθόνες</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Η συνεδρία είναι πλήρης</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Απαιτείται ενημέρωση</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Παρουσιάστηκε ένα πρόβλημα</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>Καταργηθήκατε από τη συνεδρία</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>Καταργηθήκατε από τη συνεδρία.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Εντοπίστηκε πρόβλημα</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>Η ταυτότητα της κύριας οθόνης άλλαξε</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>Η κύρια οθόνη στη διεύθυνση %1 ταυτοποιείται διαφορετικά από την τελευταία φορά που συνδέθηκε σε αυτήν αυτός ο υπολογιστής. Αυτό συμβαίνει όταν η οθόνη έχει αντικατασταθεί ή επανεγκατασταθεί, αλλά μπορεί επίσης να σημαίνει ότι κάποια άλλη συσκευή παριστάνει ότι είναι αυτή.

Νέα ταυτότητα: %2

Εμπιστευτείτε τη νέα ταυτότητα μόνο αν γνωρίζετε γιατί άλλαξε.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Εμπιστοσύνη στη νέα ταυτότητα</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>Γνωστές κύριες οθόνες</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>Δεν έχει απομνημονευτεί ακόμη καμία κύρια οθόνη.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>Έγινε επαναφορά των ρυθμίσεων</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του αρχείου ρυθμίσεων, οπότε οι ρυθμίσεις ξεκινούν από τις προεπιλογές. Το κατεστραμμένο αρχείο διατηρήθηκε ως %1.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Απαιτείται πρόσβαση στο τοπικό δίκτυο</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Αναμονή για πρόσκληση…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Κοινή χρήση ήχου</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Έναρξη απομακρυσμένου ελέγχου</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Έλεγχος οθόνης</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>Αναγνωριστικό: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Ο απομακρυσμένος έλεγχος διακόπηκε</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Ο απομακρυσμένος έλεγχος διακόπηκε στην κύρια οθόνη. Δεν μπορείτε πλέον να ελέγχετε την οθόνη απομακρυσμένα.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Ο απομακρυσμένος έλεγχος τερματίστηκε</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Ένα απρόσμενο πρόβλημα τερμάτισε τον απομακρυσμένο έλεγχο της κύριας οθόνης.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Πρόβλημα απομακρυσμένου ελέγχου</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Παρουσιάστηκε πρόβλημα κατά την ανάκτηση της κύριας οθόνης για απομακρυσμένο έλεγχο. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Μετάδοση κύριας οθόνης</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Προβολή μετάδοσης</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Συμμετοχή στη συνεδρία</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Ενεργοποίηση λειτουργίας συντονιστή</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Η σύνδεση απέτυχε</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Οι απεριόριστες συνδέσεις δεν υποστηρίζονται ακόμη</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Επιλέξτε την περιοχή σας</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Επιλέξτε την περιοχή σας για να συνδεθείτε στον σωστό διακομιστή.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Ηνωμένες Πολιτείες και υπόλοιπος κόσμος</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Μόνο Ευρώπη</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Δεν είναι δυνατή η σύνδεση</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Παρουσιάστηκε πρόβλημα κατά τη σύνδεση στον λογαριασμό σας. Επικοινωνήστε με τον διαχειριστή IT για βοήθεια.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>Για τη σύνδεση απαιτείται η θύρα %1 αυτού του υπολογιστή, την οποία χρησιμοποιεί άλλο πρόγραμμα. Κλείστε αυτό το πρόγραμμα και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Σύνδεση ως:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>Σύντομα θα είναι διαθέσιμη μια προεπισκόπηση του περιεχομένου σε κοινή χρήση</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>Σημείωση: Όταν προσκαλείτε κάποιον να κάνει κοινή χρήση, ό,τι είναι ενεργό στην κύρια οθόνη θα τερματιστεί</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>Υπήρξε ένα πρόβλημα</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Κάτι πήγε στραβά. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>Το %1 δεν είναι πλέον διαθέσιμο. Χρησιμοποιείται τώρα το %2.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>Το %1 δεν είναι πλέον διαθέσιμο.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Αναγνωριστικό σύσκεψης: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Παρουσίαση βίντεο...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Αυτό το βίντεο εμφανίζεται αυτή τη στιγμή στην κύρια οθόνη της αίθουσας</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Παρουσίαση συνδέσμου web...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Αυτός ο σύνδεσμος web εμφανίζεται αυτή τη στιγμή στην κύρια οθόνη της αίθουσας</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Έτοιμο για αναπαραγωγή</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Αναπαραγωγή...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε όλες τις σημειώσεις;</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Αυτή η ενέργεια δεν αναιρείται, οι σημειώσεις όλων των συμμετεχόντων θα καταργηθούν</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Μοιραστείτε αρχεία και συνδέσμους web με άλλους συμμετέχοντες</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Δεν έχει κοινοποιηθεί τίποτα ακόμα</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Γίνετε ο πρώτος που θα ανεβάσει ένα αρχείο ή θα μοιραστεί έναν σύνδεσμο...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Δεν έχουν κοινοποιηθεί βίντεο ακόμα</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Ανεβάστε ένα αρχείο βίντεο από τον υπολογιστή σας...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Δεν έχουν κοινοποιηθεί σύνδεσμοι ακόμα</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Μοιραστείτε έναν σύνδεσμο web...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Δεν έχουν κοινοποιηθεί άλλα αρχεία ακόμα</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Γίνετε ο πρώτος που θα μοιραστεί ένα έγγραφο, PDF, εικόνα κ.λπ...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Λάβετε υπόψη ότι όλα τα κοινόχρηστα στοιχεία θα καταργηθούν όταν λήξει η περίοδος λειτουργίας σας.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Μοιραστείτε ένα αρχείο από τον υπολογιστή σας</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Μοιραστείτε έναν σύνδεσμο web ή ένα βίντεο web</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Αποστολή βίντεο...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Αποστολή αρχείου...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Σφάλμα αποστολής!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Η αποστολή απέτυχε. Δοκιμάστε ξανά</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Η αποστολή ακυρώθηκε!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Η αποστολή ακυρώθηκε. Δοκιμάστε ξανά</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Γίνεται αποστολή αρχείου...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Θέλετε σίγουρα να καταργήσετε αυτό το βίντεο από τα κοινόχρηστα στοιχεία;</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Αυτή η ενέργεια δεν αναιρείται και το στοιχείο θα καταργηθεί από τα κοινόχρηστα στοιχεία όλων των συνδεδεμένων συμμετεχόντων.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Θέλετε σίγουρα να καταργήσετε αυτόν τον σύνδεσμο web από τα κοινόχρηστα στοιχεία;</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Θέλετε σίγουρα να καταργήσετε αυτό το αρχείο από τα κοινόχρηστα στοιχεία;</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Αρχείο zip</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Αρχείο εικόνας</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Αρχείο ήχου</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Αρχείο απλού κειμένου</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Αρχείο PDF</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Επιλέξτε ένα αρχείο</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>Δεν είναι δυνατή η κοινοποίηση αυτού του αρχείου</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>Δεν είναι δυνατή η κοινοποίηση αρχείων αυτού του τύπου. Επιλέξτε βίντεο, εικόνα, αρχείο ήχου, έγγραφο, PDF ή αρχείο zip.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>Αυτό το αρχείο είναι κενό ή πολύ μεγάλο για κοινοποίηση. Επιλέξτε άλλο αρχείο.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>Δεν είναι δυνατή η εύρεση ή το άνοιγμα αυτού του αρχείου. Επιλέξτε άλλο αρχείο.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Κοινοποίηση συνδέσμου web</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>URL ιστότοπου</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Αυτός δεν μοιάζει με έγκυρο σύνδεσμο web. Δοκιμάστε ξανά</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Προσθήκη συνδέσμου</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Δεν είναι δυνατή η προσθήκη του αρχείου σας αυτή τη στιγμή</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Γίνεται αποστολή άλλου αρχείου στην περίοδο λειτουργίας. Περιμένετε να ολοκληρωθεί η αποστολή και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Οι σημειώσεις απενεργοποιήθηκαν</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Η λειτουργία συντονιστή είναι ενεργή. Σημειώσεις μπορούν να προστεθούν μόνο από τον τρέχοντα παρουσιαστή και στην κύρια οθόνη.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Η παρουσίαση απενεργοποιήθηκε</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Η λειτουργία συντονιστή είναι ενεργή. Τα κοινόχρηστα στοιχεία μπορούν να παρουσιαστούν μόνο από την κύρια οθόνη.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Η προβολή πλέγματος είναι ενεργή, οπότε η παρουσίαση αυτού του στοιχείου είναι απενεργοποιημένη. Για να παρουσιάσετε αυτό το στοιχείο, πρέπει πρώτα να βγείτε από την προβολή πλέγματος.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>Οι ρυθμίσεις proxy δεν χρησιμοποιούνται</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>Δεν ήταν δυνατή η χρήση των αποθηκευμένων ρυθμίσεων proxy: %1. Μέχρι να λειτουργήσουν, η εφαρμογή συνδέεται χωρίς proxy. Οι ρυθμίσεις διατηρούνται· δοκιμάζονται ξανά όταν αλλάζει το δίκτυο και μπορείτε να τις ελέγξετε στις Ρυθμίσεις.</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>είναι ελλιπείς</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>δεν ήταν δυνατή η λήψη του σεναρίου αυτόματων ρυθμίσεων</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>δεν ήταν δυνατή η εκτέλεση του σεναρίου αυτόματων ρυθμίσεων (περιέχει σφάλματα ή χρειάστηκε υπερβολικά πολύ χρόνο ή μνήμη)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>δεν ήταν δυνατή η σύνδεση με τον proxy</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>ο proxy ζητά όνομα χρήστη και κωδικό πρόσβασης</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>ο proxy δεν αποδέχτηκε το όνομα χρήστη και τον κωδικό πρόσβασης</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>Το σενάριο αυτόματων ρυθμίσεων είναι μεγαλύτερο από 4 MiB, γι&apos; αυτό δεν χρησιμοποιήθηκε.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>το σενάριο αυτόματων ρυθμίσεων είναι μεγαλύτερο από 4 MiB</translation>
    </message>
</context>
</TS>
