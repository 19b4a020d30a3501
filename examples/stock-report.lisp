;;;; stock-report.lisp -- printing the state of the store rooms

(defvar *rooms* '()
  "Every store room we know of.")

(defun room-contents (room) (car (cdr room)))

;;; Adds N units of THING to ROOM.
(defun add-units (room thing n)
  (let ((found (assoc thing (room-contents room))))
    (if (null found)
        (progn (rplaca (cdr room)
                       (cons (cons thing n) (room-contents room)))
               n)
        (progn (rplacd found (+ (cdr found) n))
               (cdr found)))))          ; the running total

(defun report-room (room)
  (format t "~a:~%" (car room))
  (dolist (pair (room-contents room))
    (format t "  ~a ~d~%" (car pair) (cdr pair))))
